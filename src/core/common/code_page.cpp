/*
 * Converts text between UTF-8 and one of two 8-bit code pages through iconv. Converter owns one
 * descriptor and converts in 256-byte chunks, stopping at the first sequence it cannot convert.
 * DecodeText puts U+FFFD in place of that byte and resumes. EncodeText feeds one UTF-8 character
 * at a time, so it can put '?' for a character and stop at a byte limit without splitting one.
 */
#include "core/common/code_page.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <stdexcept>

#include <iconv.h>

namespace joltscope {
namespace {

// Owns one iconv conversion descriptor.
class Converter {
public:
    Converter(const char* to, const char* from)
        : handle_(iconv_open(to, from)) {
        // iconv_open reports failure with (iconv_t)-1, not null.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " +
                                     to);
    }
    ~Converter() { iconv_close(handle_); }
    // Copying would close the one descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of input as possible into output; returns false at an invalid
    // or incomplete sequence, leaving input at its start.
    bool Convert(std::string_view& input, std::string& output) {
        std::array<char, 256> buffer{};
        while (!input.empty()) {
            char* in = const_cast<char*>(input.data());
            std::size_t inLeft = input.size();
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            // errno is read at once, before append can change it.
            const int error = errno;
            output.append(buffer.data(), buffer.size() - outLeft);
            input.remove_prefix(input.size() - inLeft);
            // E2BIG only means the buffer filled, so the loop drains it and goes on; any other
            // error (an invalid or incomplete sequence) stops with input at that sequence's first
            // byte.
            if (result == static_cast<std::size_t>(-1) && error != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t handle_;
};

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // Continuation bytes and invalid lead bytes count as one byte, so each is taken alone and
    // fails to convert.
    return 1;
}

} // namespace

const char* CodePageName(CodePage codePage) {
    return codePage == CodePage::Gbk ? "GBK" : "CP1252";
}

bool ParseCodePage(std::string_view name, CodePage& codePage) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "GBK" || upper == "CP936") {
        codePage = CodePage::Gbk;
        return true;
    }
    if (upper == "CP1252" || upper == "WINDOWS-1252") {
        codePage = CodePage::Windows1252;
        return true;
    }
    return false;
}

std::string DecodeText(std::string_view bytes, CodePage codePage) {
    Converter converter("UTF-8", CodePageName(codePage));
    std::string text;
    while (!converter.Convert(bytes, text)) {
        text += "\xEF\xBF\xBD"; // U+FFFD for the byte the code page does not define
        bytes.remove_prefix(1);
    }
    return text;
}

std::string EncodeText(std::string_view utf8, CodePage codePage, std::size_t maxBytes) {
    Converter converter(CodePageName(codePage), "UTF-8");
    std::string encoded;
    while (!utf8.empty()) {
        const std::size_t length =
            std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8.front())), utf8.size());
        std::string_view character = utf8.substr(0, length);
        std::string piece;
        if (!converter.Convert(character, piece))
            piece = "?";
        // Stops before the piece that would pass the limit: with maxBytes 3, GBK "a中文" keeps 'a'
        // and 中 (1 + 2 bytes), since 文 would make 5.
        if (encoded.size() + piece.size() > maxBytes)
            break;
        encoded += piece;
        utf8.remove_prefix(length);
    }
    return encoded;
}

} // namespace joltscope
