/*
 * Tests the fixed-size byte layout of the device info record and its fixed-width text fields. The
 * layout test checks the offset of each field for a sample record. The round-trip test checks that
 * decoding and re-encoding changes no byte.
 */
#include "core/device/device_records.h"

#include <numeric>

#include <gtest/gtest.h>

namespace joltscope {
namespace {

DeviceInfo SampleInfo() {
    DeviceInfo info;
    info.time = {.second = 3, .minute = 2, .hour = 10, .day = 11, .month = 6, .year = 2015};
    info.deviceName = MakeFixedText<kDeviceTextWidth>("JS-0001");
    info.softwareVersion = MakeFixedText<kDeviceTextWidth>("V1.02");
    // Twelve characters fill the 12-byte field, so no terminating zero is stored.
    info.formatVersion = MakeFixedText<kDeviceTextWidth>("XD2015012501"); // fills the field
    info.triggerValue = 0x10;
    info.triggerLowerLimit = 0x08;
    info.transport.vehicleType = MakeFixedText<20>("Truck");
    info.transport.startPos = MakeFixedText<40>("Shanghai");
    info.transport.driverName = MakeFixedText<20>("Li Wei");
    return info;
}

std::string BytesAt(const DeviceInfoBytes& bytes, std::size_t offset, std::size_t count) {
    return std::string(bytes.begin() + offset, bytes.begin() + offset + count);
}

TEST(DeviceRecordsTest, LaysOutTheRecordByteForByte) {
    const DeviceInfoBytes bytes = EncodeDeviceInfo(SampleInfo());
    // The clock: nine little-endian 32-bit integers, second first, three reserved zeros.
    const std::uint8_t clock[] = {3,  0, 0, 0, 2, 0, 0, 0, 10,   0,    0, 0,
                                  11, 0, 0, 0, 6, 0, 0, 0, 0xDF, 0x07, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(clock), std::end(clock), bytes.begin()));
    // The three reserved clock integers, bytes 24 to 35, sum to zero.
    EXPECT_EQ(std::accumulate(bytes.begin() + 24, bytes.begin() + 36, 0), 0);
    EXPECT_EQ(BytesAt(bytes, 36, 12), std::string("JS-0001\0\0\0\0\0", 12));
    EXPECT_EQ(BytesAt(bytes, 48, 6), std::string("V1.02\0", 6));
    EXPECT_EQ(BytesAt(bytes, 60, 12), "XD2015012501");
    EXPECT_EQ(bytes[72], 0x10);
    EXPECT_EQ(bytes[73], 0x08);
    EXPECT_EQ(bytes[74], 0x00);
    EXPECT_EQ(BytesAt(bytes, 75, 5), "Truck");
    // startPos begins 60 bytes into the transport block, and driverName begins 140 bytes in.
    EXPECT_EQ(BytesAt(bytes, 75 + 60, 8), "Shanghai");
    EXPECT_EQ(BytesAt(bytes, 75 + 140, 6), "Li Wei");
    EXPECT_EQ(bytes[234], 0x00);
}

TEST(DeviceRecordsTest, AnyRecordSurvivesDecodingAndEncodingUnchanged) {
    DeviceInfoBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const DeviceInfo info = DecodeDeviceInfo(bytes);
    EXPECT_EQ(EncodeDeviceInfo(info), bytes);
    EXPECT_EQ(DecodeDeviceInfo(EncodeDeviceInfo(SampleInfo())), SampleInfo());
}

TEST(DeviceRecordsTest, TextFieldsEndAtTheFirstZeroOrTheirWidth) {
    EXPECT_EQ(TextOf(MakeFixedText<12>("XD2015012501")), "XD2015012501");
    // Text longer than the width is cut to 12 bytes.
    EXPECT_EQ(TextOf(MakeFixedText<12>("XD2015012501-too-long")), "XD2015012501");
    EXPECT_EQ(TextOf(MakeFixedText<12>(std::string("AB\0CD", 5))), "AB");
    EXPECT_EQ(TextOf(FixedText<12>{}), "");
}

} // namespace
} // namespace joltscope
