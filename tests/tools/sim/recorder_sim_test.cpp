/*
 * Exercises the simulated recorder in small pieces: RequestReader cutting requests out of a byte
 * stream, Recorder answering and refusing commands, RecorderClock running on from a set time,
 * Respond applying the fault options, and ParseSimOptions rejecting bad arguments. Most checks
 * build the expected reply with BuildFrame or the fixed refusal and compare whole byte vectors.
 */
#include <gtest/gtest.h>

#include "core/device/device_protocol.h"
#include "sim/command_line.h"
#include "sim/recorder.h"
#include "sim/request_reader.h"
#include "sim/responder.h"

namespace joltscope::sim {
namespace {

using namespace std::chrono;
using Bytes = std::vector<std::uint8_t>;

Bytes Frame(std::uint8_t code, const Bytes& payload) {
    return BuildFrame(kReplyStart, code, payload);
}

Bytes Refusal() {
    return {kRefusalReply.begin(), kRefusalReply.end()};
}

local_seconds June11() {
    return local_days{2015y / 6 / 11} + 10h + 2min + 3s;
}

// The trigger value 0x20 and lower limit 0x08 set here come back in the GetThresholds replies
// checked below.
Recorder MakeRecorder() {
    DeviceInfo values;
    values.deviceName = MakeFixedText<12>("JS-0001");
    values.triggerValue = 0x20;
    values.triggerLowerLimit = 0x08;
    return Recorder(values, June11());
}

TEST(RequestReaderTest, CutsRequestsOutOfTheByteStream) {
    RequestReader reader;
    // Noise first, then a request in two pieces, then one with a wrong checksum.
    EXPECT_TRUE(reader.Feed(Bytes{0x00, 0x13, 0xAA}).empty());
    EXPECT_TRUE(reader.Feed(Bytes{0x75, 0x08, 0x02, 0x10}).empty());
    // One feed can finish one request and also hold a whole second one; a bad checksum does not
    // drop the request but shows in checksumOk.
    const auto requests = reader.Feed(Bytes{0x00, 0x39, 0xAA, 0x75, 0x01, 0x00, 0x21});
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].code, 0x08);
    EXPECT_EQ(requests[0].payload, (Bytes{0x10, 0x00}));
    EXPECT_TRUE(requests[0].checksumOk);
    EXPECT_EQ(requests[1].code, 0x01);
    EXPECT_FALSE(requests[1].checksumOk);
}

TEST(RecorderTest, AnswersQueriesAndCarriesOutSetCommands) {
    Recorder recorder = MakeRecorder();
    // A set command changes what the next query returns: 0x08 writes the thresholds that 0x09 then
    // reports.
    EXPECT_EQ(recorder.Answer(0x09, {}, true), Frame(0x09, {0x20, 0x08}));
    EXPECT_EQ(recorder.Answer(0x08, Bytes{0x10, 0x00}, true), Frame(0x08, {}));
    EXPECT_EQ(recorder.Answer(0x09, {}, true), Frame(0x09, {0x10, 0x00}));

    // The six bytes follow the layout of the refusal cases below, where the second to fourth bytes
    // are month, day and hour.
    EXPECT_EQ(recorder.Answer(0x00, Bytes{0x0F, 0x06, 0x0B, 0x0A, 0x02, 0x03}, true),
              Frame(0x00, {}));
    const Bytes clock = recorder.Answer(0x01, {}, true);
    ASSERT_EQ(clock.size(), 11U);
    // Only the first 8 of the 11 bytes are compared, ending at the hour byte, so the bytes after
    // it are left out.
    EXPECT_EQ(Bytes(clock.begin(), clock.begin() + 8),
              (Bytes{0x55, 0x7A, 0x01, 0x06, 0x0F, 0x06, 0x0B, 0x0A}));

    EXPECT_EQ(recorder.Answer(0x02, Bytes{'R', 'E', 'C'}, true), Frame(0x02, {}));
    EXPECT_EQ(TextOf(recorder.Values().deviceName), "REC");
}

TEST(RecorderTest, RefusesWhatItCannotCarryOut) {
    Recorder recorder = MakeRecorder();
    const struct {
        std::uint8_t code;
        Bytes payload;
        bool checksumOk;
    } cases[] = {
        {0x01, {}, false},                                  // wrong checksum
        {0x0A, {}, true},                                   // unknown command
        {0x03, {0x01}, true},                               // query with a payload
        {0x00, {0x0F, 0x02, 0x1E, 0x0A, 0x02, 0x03}, true}, // 30 February
        {0x00, {0x0F, 0x06, 0x0B, 0x18, 0x00, 0x00}, true}, // hour 24
        {0x06, Bytes(159, 0x41), true},                     // transport one byte short
        {0x02, Bytes(13, 0x41), true},                      // name longer than 12
    };
    for (const auto& c : cases)
        EXPECT_EQ(recorder.Answer(c.code, c.payload, c.checksumOk), Refusal()) << int(c.code);
    EXPECT_EQ(TextOf(recorder.Values().deviceName), "JS-0001");
}

TEST(RecorderTest, ClockRunsOnFromTheTimeItWasSet) {
    const steady_clock::time_point start{};
    RecorderClock clock(June11(), start);
    // 1999 ms after the start counts as one whole second.
    EXPECT_EQ(clock.Now(start + 1999ms), June11() + 1s);
    clock.Set(local_days{2015y / 12 / 31} + 23h + 59min + 59s, start + 5s);
    // One second after the clock was set to the last second of 2015 it has rolled over into the
    // next year.
    EXPECT_EQ(clock.Now(start + 6s), local_days{2016y / 1 / 1});
}

TEST(ResponderTest, FaultsChangeWhatIsSentAndWhen) {
    const Request getName{.code = 0x03, .payload = {}, .checksumOk = true};
    Recorder recorder = MakeRecorder();
    const Bytes nameReply = recorder.ReplyFor(0x03);

    const auto respond = [&](std::vector<std::string_view> args) {
        SimOptions options;
        std::string error;
        EXPECT_TRUE(ParseSimOptions(args, options, error)) << error;
        return Respond(recorder, options.faults, getName);
    };
    using T = std::vector<Transmission>;
    const auto equal = [](const T& a, const T& b) {
        // The four-iterator std::equal also fails when the two lists differ in length.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](auto& x, auto& y) {
            return x.after == y.after && x.bytes == y.bytes;
        });
    };
    EXPECT_TRUE(equal(respond({}), T{{0ms, nameReply}}));
    // Command names match without regard to case, and a fault named for another command leaves
    // this reply alone.
    EXPECT_TRUE(equal(respond({"--refuse", "getdevicename"}), T{{0ms, Refusal()}}));
    EXPECT_TRUE(equal(respond({"--refuse", "GetTime"}), T{{0ms, nameReply}}));
    EXPECT_TRUE(respond({"--silent", "all"}).empty());
    // A late fault, given as a hex code and milliseconds, still sends the reply under --silent
    // all, and delays all of it.
    EXPECT_TRUE(equal(respond({"--silent", "all", "--late", "03:2500"}), T{{2500ms, nameReply}}));
    // A split sends the first 8 bytes at once and the rest after kSplitGap.
    EXPECT_TRUE(equal(respond({"--split", "0x03"}),
                      T{{0ms, Bytes(nameReply.begin(), nameReply.begin() + 8)},
                        {kSplitGap, Bytes(nameReply.begin() + 8, nameReply.end())}}));
    // The wrong-code fault answers with the reply of the second named command, here the thresholds
    // from MakeRecorder.
    EXPECT_TRUE(equal(respond({"--wrong-code", "GetDeviceName:GetThresholds"}),
                      T{{0ms, Frame(0x09, {0x20, 0x08})}}));
    EXPECT_TRUE(
        equal(respond({"--garbage", "all"}), T{{0ms, Bytes(kGarbage.begin(), kGarbage.end())}}));
}

TEST(SimOptionsTest, RejectsWhatItCannotUse) {
    // Each list fails for one reason: a command name not accepted, a missing or non-numeric delay,
    // all as the substitute command, an out-of-range trigger, a 13-character name, month 13, an
    // unknown speed, and an option without a value.
    for (const std::vector<std::string_view>& args :
         std::vector<std::vector<std::string_view>>{{"--refuse", "Reboot"},
                                                    {"--late", "GetTime"},
                                                    {"--late", "GetTime:soon"},
                                                    {"--wrong-code", "GetTime:all"},
                                                    {"--trigger", "16"},
                                                    {"--name", "ABCDEFGHIJKLM"},
                                                    {"--time", "2015-13-01T00:00:00"},
                                                    {"--speed", "3"},
                                                    {"--link"}}) {
        SimOptions options;
        std::string error;
        EXPECT_FALSE(ParseSimOptions(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace joltscope::sim
