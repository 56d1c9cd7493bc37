/*
 * Tests the protocol helpers without a port. Thresholds are encoded as sixteenths of a g in one
 * byte, and the clock is encoded with the year as an offset from 2000. The tests also cover
 * reading a reply at the start of a chunk, storing a reply payload by command code and length, and
 * building checksummed frames.
 */
#include "core/device/device_protocol.h"

#include <gtest/gtest.h>

#include "pseudo_terminal.h"

namespace joltscope {
namespace {

using testing::Hex;
using testing::Padded;

TEST(DeviceProtocolTest, EncodesThresholdsAsSixteenthsOfAGTruncatedToOneByte) {
    struct Case {
        float g;
        std::uint8_t byte;
    };
    // The byte is g times 16, truncated and wrapped: 1.03 gives 16.48, which becomes 0x10; 16.0
    // gives 256, which becomes 0x00; 15.9375 gives 255.
    for (const Case& c : {Case{1.0F, 0x10}, Case{0.5F, 0x08}, Case{12.0F, 0xC0}, Case{16.0F, 0x00},
                          Case{15.9375F, 0xFF}, Case{1.03F, 0x10}}) {
        EXPECT_EQ(EncodeThreshold(c.g), c.byte) << c.g;
    }
    EXPECT_FLOAT_EQ(DecodeThreshold(0x10), 1.0F);
    EXPECT_FLOAT_EQ(DecodeThreshold(0xFF), 15.9375F);
}

TEST(DeviceProtocolTest, SendsTheYearAsItsDistanceFrom2000ModuloAByte) {
    DeviceTime time{.second = 59, .minute = 58, .hour = 23, .day = 31, .month = 12, .year = 2255};
    // 2255 minus 2000 is 255 (0xFF), and 2256 wraps to 0, so only years 2000 to 2255 survive a
    // round trip.
    EXPECT_EQ(EncodeClock(time), (std::array<std::uint8_t, 6>{0xFF, 12, 31, 23, 58, 59}));
    EXPECT_EQ(DecodeClock(EncodeClock(time)), time);
    time.year = 2256;
    EXPECT_EQ(EncodeClock(time)[0], 0x00);
}

TEST(DeviceProtocolTest, ReadsTheReplyAtTheStartOfAChunk) {
    const auto refusal = ParseReplyChunk(Hex("55 7A FB CA"));
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->refusal);

    // The fourth byte, 06, gives the payload length; the bytes after those six are ignored.
    const std::vector<std::uint8_t> clock = Hex("55 7A 01 06 0F 06 0B 0A 02 03 5E 55 7A 03");
    const auto reply = ParseReplyChunk(clock);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->refusal);
    EXPECT_EQ(reply->code, 0x01);
    EXPECT_EQ(std::vector(reply->payload.begin(), reply->payload.end()),
              Hex("0F 06 0B 0A 02 03")); // what follows the payload is not read

    EXPECT_TRUE(ParseReplyChunk(Hex("55 7A 00 00")));
    // A chunk needs the 55 7A start, a code, a length and that many payload bytes; the last case
    // declares 6 but carries 5.
    for (const char* notAReply : {"", "55", "55 7A 01", "AA 75 01 00 20", "7A 55 01 00",
                                  "55 7A 01 06 0F 06 0B 0A 02"}) // one byte short
        EXPECT_FALSE(ParseReplyChunk(Hex(notAReply))) << notAReply;
}

TEST(DeviceProtocolTest, StoresAPayloadOnlyForAQueryWithItsReplyLength) {
    DeviceInfo info;
    // Each query code is stored only with its exact length: 12 for the name, 2 for the thresholds,
    // 6 for the clock and 160 for transport.
    EXPECT_TRUE(StoreReplyPayload(info, 0x03, Padded("JS-0001", 12)));
    EXPECT_TRUE(StoreReplyPayload(info, 0x09, Hex("10 08")));
    EXPECT_TRUE(StoreReplyPayload(info, 0x01, Hex("0F 06 0B 0A 02 03")));
    EXPECT_TRUE(StoreReplyPayload(info, 0x07, Padded("Truck", 160)));
    DeviceInfo expected;
    expected.deviceName = MakeFixedText<12>("JS-0001");
    expected.triggerValue = 0x10;
    expected.triggerLowerLimit = 0x08;
    expected.time = {.second = 3, .minute = 2, .hour = 10, .day = 11, .month = 6, .year = 2015};
    expected.transport.vehicleType = MakeFixedText<20>("Truck");
    EXPECT_EQ(info, expected);

    EXPECT_FALSE(StoreReplyPayload(info, 0x03, Padded("SHORT", 11)));
    EXPECT_FALSE(StoreReplyPayload(info, 0x02, Padded("SETNAME", 12))); // a set command's reply
    EXPECT_FALSE(StoreReplyPayload(info, 0x0A, Hex("01 02")));
    // Wrong length, a set command's code and an unknown code each return false and leave the
    // record unchanged.
    EXPECT_EQ(info, expected);
}

TEST(DeviceProtocolTest, ChecksumCoversTheStartBytesAndWraps) {
    EXPECT_EQ(BuildRequest(DeviceCommand::GetDeviceName), Hex("AA 75 03 00 22"));
    // Reply checksum: 55+7A+09+02+10+00 = 0xEA; the request above wraps, since AA+75+03+00 =
    // 0x122, giving 22.
    EXPECT_EQ(BuildFrame(kReplyStart, 0x09, Hex("10 00")), Hex("55 7A 09 02 10 00 EA"));
    EXPECT_EQ(CommandName(0x07), "GetTransportInfo");
    // An unnamed code is shown as hex text.
    EXPECT_EQ(CommandName(0xFB), "0xFB");
}

} // namespace
} // namespace joltscope
