/*
 * Builds the fixed-size recording header: a writer holds a zeroed byte array and places each text,
 * encoded in the options' code page, and each single byte at its offset from header_field. Fields
 * are written independently, so their order does not matter. Every byte that no field covers keeps
 * the zero from the array's value initialisation.
 */
#include "gen/header_bytes.h"

#include <algorithm>
#include <string_view>

namespace joltscope::gen {
namespace {

class HeaderWriter {
public:
    explicit HeaderWriter(CodePage codePage)
        : codePage_(codePage) {}

    void Text(std::size_t offset, std::size_t width, std::string_view utf8) {
        // The text is encoded with the field width so that the result fits its field; a shorter
        // text leaves the rest of the field zero.
        const std::string encoded = EncodeText(utf8, codePage_, width);
        std::copy(encoded.begin(), encoded.end(), bytes_.begin() + offset);
    }
    void Byte(std::size_t offset, std::uint8_t value) { bytes_[offset] = value; }
    const std::array<std::uint8_t, kHeaderSize>& Bytes() const { return bytes_; }

private:
    CodePage codePage_;
    std::array<std::uint8_t, kHeaderSize> bytes_{};
};

} // namespace

std::array<std::uint8_t, kHeaderSize> BuildHeader(const RecordingOptions& options) {
    using namespace header_field;
    HeaderWriter header(options.codePage);
    header.Text(kFormatVersionOffset, kFormatVersionWidth, kFormatVersion);
    header.Text(kDeviceNameOffset, kDeviceNameWidth, options.deviceName);
    header.Text(kSoftwareVersionOffset, kSoftwareVersionWidth, options.softwareVersion);
    header.Byte(kTriggerValueOffset, options.triggerValue);
    header.Byte(kTriggerLowerLimitOffset, options.triggerLowerLimit);
    const TransportTexts& transport = options.transport;
    header.Text(kVehicleTypeOffset, kVehicleTypeWidth, transport.vehicleType);
    header.Text(kVehicleNumOffset, kVehicleNumWidth, transport.vehicleNum);
    header.Text(kGoodsOffset, kGoodsWidth, transport.goods);
    header.Text(kStartPosOffset, kStartPosWidth, transport.startPos);
    header.Text(kEndPosOffset, kEndPosWidth, transport.endPos);
    header.Text(kDriverNameOffset, kDriverNameWidth, transport.driverName);
    // The date takes kRecordDateWidth bytes, copied one by one from recordDate.
    for (std::size_t i = 0; i < kRecordDateWidth; ++i)
        header.Byte(kRecordDateOffset + i, options.recordDate[i]);
    return header.Bytes();
}

} // namespace joltscope::gen
