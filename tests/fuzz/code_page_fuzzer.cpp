// Arbitrary bytes in a fixed-width text field, in either code page: decoding gives valid UTF-8
// and marks what the code page lacks; a field without such bytes is encoded back to the same
// bytes; encoding any text stays within the width and gives only bytes the code page defines.
//
// Input: a byte choosing the code page and the field width, then the field's bytes; the same
// bytes also serve as the text being encoded.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/code_page.h"
#include "core/device/device_records.h"
#include "core/device/device_text.h"
#include "fuzz_check.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Well-formed UTF-8: shortest forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(byte))
                return false;
            code = (code << 6) | (byte & 0x3F);
        }
        constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The widths of the recorder's and the recording header's text fields.
constexpr std::size_t kNameWidth = joltscope::kDeviceTextWidth;
constexpr std::size_t kTransportWidth = joltscope::header_field::kVehicleTypeWidth;
constexpr std::size_t kPlaceWidth = joltscope::header_field::kStartPosWidth;
constexpr std::array<std::size_t, 3> kWidths{kNameWidth, kTransportWidth, kPlaceWidth};

template <std::size_t Width> void CheckField(std::string_view bytes, joltscope::CodePage codePage) {
    using namespace joltscope;
    const FixedText<Width> field = MakeFixedText<Width>(bytes);
    const std::string stored = TextOf(field);
    FUZZ_CHECK(stored.size() <= Width);
    const std::string shown = DecodeText(stored, codePage);
    FUZZ_CHECK(IsValidUtf8(shown));
    if (shown.find(kReplacement) == std::string::npos) {
        std::string encoded;
        FUZZ_CHECK(EncodeField(shown, codePage, Width, encoded) == FieldFit::Fits);
        FUZZ_CHECK(encoded == stored);
    }
}

void CheckEncoding(std::string_view text, joltscope::CodePage codePage, std::size_t width) {
    const std::string encoded = joltscope::EncodeText(text, codePage, width);
    FUZZ_CHECK(encoded.size() <= width);
    const std::string back = joltscope::DecodeText(encoded, codePage);
    FUZZ_CHECK(back.find(kReplacement) == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const joltscope::CodePage codePage =
        (data[0] & 1) != 0 ? joltscope::CodePage::Gbk : joltscope::CodePage::Windows1252;
    const std::size_t width = kWidths[(data[0] >> 1) % kWidths.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (width == kNameWidth)
        CheckField<kNameWidth>(bytes, codePage);
    else if (width == kTransportWidth)
        CheckField<kTransportWidth>(bytes, codePage);
    else
        CheckField<kPlaceWidth>(bytes, codePage);
    CheckEncoding(bytes, codePage, width);
    return 0;
}
