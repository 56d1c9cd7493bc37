/*
 * Tests how recording headers are probed from files and decoded from memory, using files and byte
 * arrays that RecordingBuilder writes. ProbeHeader takes a path and fills a RecordingHeader,
 * returning false for files it rejects. DecodeRecordingHeader takes a span of exactly kHeaderSize
 * bytes and returns a result that tests as true and dereferences to the header. The tests cover
 * each decoded field, rejected files, an unchecked record area, header bytes that are never read,
 * the ends of fixed-width text fields, and the scaling of sample bytes.
 */
#include <gtest/gtest.h>

#include "core/recordings/recording_header.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;
using namespace header_field;

TEST(ProbeHeader, AcceptsARecordingAndDecodesEveryField) {
    TempDir dir;
    // One periodic record makes the file longer than the header. Nothing is set by hand, so the
    // expected field values are what the builder writes unless told otherwise.
    const auto path = RecordingBuilder().Periodic({10, 0, 0}).WriteTo(dir / "a.BIN");
    RecordingHeader header;
    ASSERT_TRUE(ProbeHeader(path, header));
    EXPECT_EQ(header.formatVersion, "XD2015012501");
    EXPECT_EQ(header.deviceName, "JS-0001");
    EXPECT_EQ(header.softwareVersion, "V1.00");
    EXPECT_FLOAT_EQ(header.triggerValue, 2.0F);
    EXPECT_FLOAT_EQ(header.triggerLowerLimit, 0.5F);
    EXPECT_EQ(header.vehicleType, "Truck");
    EXPECT_EQ(header.vehicleNum, "AB-1234");
    EXPECT_EQ(header.goods, "Glassware");
    EXPECT_EQ(header.startPos, "Harbour");
    EXPECT_EQ(header.endPos, "Warehouse 7");
    EXPECT_EQ(header.driverName, "R. Ortega");
    // The record date is compared as three raw bytes, not as text.
    EXPECT_EQ(header.recordDate, (std::array<std::uint8_t, 3>{15, 6, 11}));
}

TEST(ProbeHeader, RejectsFilesThatAreNotRecordings) {
    TempDir dir;
    RecordingHeader header;
    EXPECT_FALSE(ProbeHeader(dir / "missing.BIN", header));
    EXPECT_FALSE(ProbeHeader(RecordingBuilder().WriteTo(dir / "header-only.BIN"), header))
        << "a file of exactly 256 bytes holds no record";
    // Only the format-version text changes here, and whole records follow it, so the version alone
    // is enough to reject the file.
    EXPECT_FALSE(ProbeHeader(RecordingBuilder()
                                 .HeaderBytes(kFormatVersionOffset, "XD2015012502")
                                 .Periodic({1, 2, 3})
                                 .WriteTo(dir / "v.BIN"),
                             header));
}

TEST(ProbeHeader, DoesNotCheckTheRecordArea) {
    TempDir dir;
    // The five trailing bytes cannot form a whole record, yet the header alone decides the result.
    const auto path =
        RecordingBuilder().Periodic({1, 2, 3}).RawBytes({1, 2, 3, 4, 5}).WriteTo(dir / "odd.BIN");
    RecordingHeader header;
    EXPECT_TRUE(ProbeHeader(path, header));
}

TEST(DecodeRecordingHeader, IgnoresTheUninterpretedBytes) {
    RecordingBuilder plain;
    RecordingBuilder noisy;
    // These offsets, and every byte from 206 to the header's end, are set only in the noisy copy.
    // Equal decodes show that no field reads them.
    for (std::size_t offset : {0U, 1U, 2U, 3U, 202U})
        noisy.HeaderByte(offset, 0xA5);
    // Each tail byte holds its own offset truncated to 8 bits, so the tail is not one repeated
    // value.
    for (std::size_t offset = 206; offset < kHeaderSize; ++offset)
        noisy.HeaderByte(offset, static_cast<std::uint8_t>(offset));
    auto header = [](const RecordingBuilder& builder) {
        return DecodeRecordingHeader(
            std::span<const std::uint8_t, kHeaderSize>(builder.Bytes().data(), kHeaderSize));
    };
    ASSERT_TRUE(header(plain));
    EXPECT_EQ(header(plain), header(noisy));
}

TEST(DecodeRecordingHeader, TextFieldsStopAtTheFirstZeroOrTheFieldWidth) {
    struct Case {
        std::size_t offset;
        std::string bytes;
        std::string RecordingHeader::*field;
        std::string expected;
    };
    // A value that fills its whole width must come back whole without a terminator. An embedded
    // zero ends the text early, and non-ASCII bytes pass through unchanged.
    const Case cases[] = {
        {kDeviceNameOffset, "ABCDEFGHIJKL", &RecordingHeader::deviceName, "ABCDEFGHIJKL"},
        {kDeviceNameOffset, std::string("ABC\0EFGHIJKL", 12), &RecordingHeader::deviceName, "ABC"},
        {kStartPosOffset, std::string(40, 'S'), &RecordingHeader::startPos, std::string(40, 'S')},
        {kDriverNameOffset, std::string(20, 'D'), &RecordingHeader::driverName,
         std::string(20, 'D')},
        {kGoodsOffset, std::string("\xB2\xA3\xC1\xA7\0", 5), &RecordingHeader::goods,
         "\xB2\xA3\xC1\xA7"}, // GBK bytes kept
    };
    for (const Case& c : cases) {
        RecordingBuilder builder;
        builder.HeaderBytes(c.offset, c.bytes);
        auto header = DecodeRecordingHeader(
            std::span<const std::uint8_t, kHeaderSize>(builder.Bytes().data(), kHeaderSize));
        ASSERT_TRUE(header);
        // The member pointer picks which string of the decoded header to compare.
        EXPECT_EQ((*header).*c.field, c.expected) << "field at offset " << c.offset;
    }
}

TEST(SampleConversions, MatchTheFileEncoding) {
    // The threshold byte counts sixteenths: 0x20 = 32 gives 32 / 16 = 2.0, and 0xFF = 255 gives
    // 15.9375.
    EXPECT_FLOAT_EQ(DecodeThreshold(0xFF), 15.9375F);
    EXPECT_FLOAT_EQ(DecodeThreshold(0x00), 0.0F);
    EXPECT_FLOAT_EQ(DecodeThreshold(0x20), 2.0F);
    // The first byte is a signed whole part and the second adds 1/256 steps. So 0x04, 0x80 gives 4
    // + 128/256 = 4.5, and 0xFF, 0xC0 gives −1 + 0.75 = −0.25.
    EXPECT_FLOAT_EQ(DecodeAcceleration(0x04, 0x80), 4.5F);
    EXPECT_FLOAT_EQ(DecodeAcceleration(0xFB, 0x00), -5.0F);
    EXPECT_FLOAT_EQ(DecodeAcceleration(0x01, 0x00), 1.0F);
    EXPECT_FLOAT_EQ(DecodeAcceleration(0xFF, 0xC0), -0.25F);
    EXPECT_FLOAT_EQ(DecodeAcceleration(0x80, 0x00), -128.0F);
    // Two's complement: 0xFB is 251 − 256 = −5.
    EXPECT_EQ(DecodeSignedByte(0xFB), -5);
    EXPECT_EQ(DecodeSignedByte(0x55), 85);
}

} // namespace
} // namespace joltscope
