/*
 * Tests CDeviceComBase's request and reply exchange over a pseudo-terminal, where the test thread
 * plays the recorder on the master side. Each command runs on its own thread through std::async.
 * The test reads the exact request frame the command sent, then writes a reply and collects the
 * command's result. The tests cover how each reply case sets the reply status and the last
 * outcome, and what lands in GetInfo(). The lifetime tests count the threads in /proc/self/task to
 * check that Open starts one reader thread and that Close joins it and frees the port.
 */
#include "core/device/device_com_base.h"

#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "pseudo_terminal.h"

namespace joltscope {
namespace {

using namespace std::chrono_literals;
using testing::Hex;
using testing::Padded;
using testing::PseudoTerminal;

// Takes the first vector by value and appends the second, so frames can be built from a header
// plus a padded payload without changing either input.
std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The test plays the recorder on the master side of a pseudo-terminal.
class DeviceComBaseTest : public ::testing::Test {
protected:
    // ASSERT stops the test if the port cannot be opened, so every fixture test starts with an
    // open connection.
    void SetUp() override { ASSERT_TRUE(device.Open(terminal.Path())); }

    // Starts a command on its own thread, since it blocks until its reply.
    std::future<bool> Start(std::function<bool()> command) {
        // std::launch::async forces a new thread, so the command can block on its reply while the
        // test thread answers. The returned future's destructor also waits for the command to end.
        return std::async(std::launch::async, std::move(command));
    }

    // Runs a command, checks the request it sent and answers it.
    bool Exchange(std::function<bool()> command, const std::vector<std::uint8_t>& request,
                  const std::vector<std::uint8_t>& reply) {
        // The request is read before the reply is written, so the reply arrives only while the
        // command is already waiting. A wrong request is reported but still answered, so the
        // command does not hang.
        std::future<bool> result = Start(std::move(command));
        EXPECT_EQ(terminal.Read(request.size()), request);
        terminal.Write(reply);
        return result.get();
    }

    // Gives the device a known stored name, so a later test can tell whether a reply replaced it.
    bool StoreName(const char* name) {
        FixedText<12> stored;
        return Exchange([&] { return device.GetDeviceName(stored); }, Hex("AA 75 03 00 22"),
                        Concat(Hex("55 7A 03 0C"), Padded(name, 12)));
    }

    // The terminal is declared before the device, so it is destroyed after it: the device closes
    // its port before the master side hangs up.
    PseudoTerminal terminal;
    CDeviceComBase device;
};

TEST_F(DeviceComBaseTest, SendsEachCommandAsItsRequestFrame) {
    DeviceTime time;
    FixedText<12> text;
    TransportInfo transport;
    float trigger = 0;
    float lower = 0;
    // Encodes as 0F 06 0B 0A 02 03: year minus 2000 first, then month, day, hour, minute, with the
    // second last.
    const DeviceTime june11{
        .second = 3, .minute = 2, .hour = 10, .day = 11, .month = 6, .year = 2015};
    struct Case {
        const char* name;
        std::function<bool()> command;
        const char* request;
    };
    // Each request is AA 75, the command code, the payload length, the payload and a checksum. The
    // checksum is the low byte of the sum of all earlier bytes, e.g. AA+75+01+00 = 0x120, giving
    // 20.
    const Case cases[] = {
        {"GetTime", [&] { return device.GetTime(time); }, "AA 75 01 00 20"},
        {"GetDeviceName", [&] { return device.GetDeviceName(text); }, "AA 75 03 00 22"},
        {"GetSoftwareVersion", [&] { return device.GetSoftwareVersion(text); }, "AA 75 04 00 23"},
        {"GetFormatVersion", [&] { return device.GetFormatVersion(text); }, "AA 75 05 00 24"},
        {"GetTransportInfo", [&] { return device.GetTransportInfo(transport); }, "AA 75 07 00 26"},
        {"GetThresholds", [&] { return device.GetThresholds(trigger, lower); }, "AA 75 09 00 28"},
        {"SetTime", [&] { return device.SetTime(june11); }, "AA 75 00 06 0F 06 0B 0A 02 03 54"},
        {"SetThresholds", [&] { return device.SetThresholds(1.0F, 16.0F); },
         "AA 75 08 02 10 00 39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder refuses each one, which ends the wait at once.
        EXPECT_FALSE(Exchange(c.command, Hex(c.request), Hex("55 7A FB CA")));
        EXPECT_EQ(device.GetReplyStatus(), ReplyStatus::Refused);
        EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::Refused);
    }
}

TEST_F(DeviceComBaseTest, SetCommandsCarryTheirPayloadAndSucceedOnTheirReply) {
    const std::vector<std::uint8_t> name = Padded("JS-0002", 12);
    EXPECT_TRUE(Exchange([&] { return device.SetDeviceName(name); },
                         Concat(Concat(Hex("AA 75 02 0C"), name), Hex("B9")),
                         Hex("55 7A 02 00 D1")));

    TransportInfo transport;
    transport.goods = MakeFixedText<20>("Glass");
    const TransportInfoBytes bytes = EncodeTransportInfo(transport);
    // A0 is the 160-byte length of the encoded transport record, and the checksum is appended
    // after the whole frame is built.
    std::vector<std::uint8_t> request = Concat(Hex("AA 75 06 A0"), {bytes.begin(), bytes.end()});
    request.push_back(Checksum(request));
    EXPECT_TRUE(
        Exchange([&] { return device.SetTransportInfo(transport); }, request, Hex("55 7A 06 00")));
    EXPECT_EQ(device.GetReplyStatus(), ReplyStatus::Accepted);
    EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::Success);
}

TEST_F(DeviceComBaseTest, QueriesHandBackWhatTheReplyCarried) {
    DeviceTime time;
    EXPECT_TRUE(Exchange([&] { return device.GetTime(time); }, Hex("AA 75 01 00 20"),
                         Hex("55 7A 01 06 0F 06 0B 0A 02 03")));
    EXPECT_EQ(
        time,
        (DeviceTime{.second = 3, .minute = 2, .hour = 10, .day = 11, .month = 6, .year = 2015}));

    float trigger = -1;
    float lower = -1;
    EXPECT_TRUE(Exchange([&] { return device.GetThresholds(trigger, lower); },
                         Hex("AA 75 09 00 28"), Hex("55 7A 09 02 10 00")));
    EXPECT_FLOAT_EQ(trigger, 1.0F);
    EXPECT_FLOAT_EQ(lower, 0.0F);

    TransportInfo transport;
    EXPECT_TRUE(Exchange([&] { return device.GetTransportInfo(transport); }, Hex("AA 75 07 00 26"),
                         Concat(Hex("55 7A 07 A0"), Padded("Truck", 160))));
    EXPECT_EQ(TextOf(transport.vehicleType), "Truck");

    FixedText<12> version;
    EXPECT_TRUE(Exchange([&] { return device.GetSoftwareVersion(version); }, Hex("AA 75 04 00 23"),
                         Concat(Hex("55 7A 04 0C"), Padded("V1.02", 12))));
    EXPECT_EQ(TextOf(version), "V1.02");
    // A query's result is also kept in the device's info record.
    EXPECT_EQ(TextOf(device.GetInfo().softwareVersion), "V1.02");
}

TEST_F(DeviceComBaseTest, AReplyToAnotherCommandFailsTheCommandAndIsStillStored) {
    DeviceTime time;
    EXPECT_FALSE(Exchange([&] { return device.GetTime(time); }, Hex("AA 75 01 00 20"),
                          Concat(Hex("55 7A 03 0C"), Padded("OTHER", 12))));
    EXPECT_EQ(device.GetReplyStatus(), ReplyStatus::OtherCommand);
    EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::OtherCommand);
    EXPECT_EQ(TextOf(device.GetInfo().deviceName), "OTHER");
}

TEST_F(DeviceComBaseTest, AReplyOfAnotherLengthIsAcceptedWithoutBeingStored) {
    ASSERT_TRUE(StoreName("FIRST"));
    FixedText<12> name;
    // Length 0B differs from the 12 bytes a name reply needs, so nothing is stored. The command
    // still reports success, and the name it hands back is the stored "FIRST", not the reply's
    // text.
    EXPECT_TRUE(Exchange([&] { return device.GetDeviceName(name); }, Hex("AA 75 03 00 22"),
                         Concat(Hex("55 7A 03 0B"), Padded("SECOND", 11))));
    EXPECT_EQ(TextOf(name), "FIRST");
}

TEST_F(DeviceComBaseTest, BytesThatAreNoReplyFailTheCommandAfterTheReplyTimeout) {
    DeviceTime time;
    const auto start = std::chrono::steady_clock::now();
    // These bytes do not start with 55 7A, so they do not end the wait; the command fails only
    // after at least 1.9 s.
    EXPECT_FALSE(Exchange([&] { return device.GetTime(time); }, Hex("AA 75 01 00 20"),
                          Hex("41 54 0D 0A 4F 4B")));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1900ms);
    EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::NoReply);
}

// The reader's buffer still holds the earlier, longer chunk; a short reply must not be
// completed from it.
TEST_F(DeviceComBaseTest, AReplyShorterThanItsLengthIsRejected) {
    ASSERT_TRUE(StoreName("FIRSTNAME"));
    FixedText<12> name;
    // The chunk is 6 bytes but declares 12 payload bytes, fewer than the 16 that StoreName's
    // earlier chunk left in the reader's buffer.
    EXPECT_FALSE(Exchange([&] { return device.GetDeviceName(name); }, Hex("AA 75 03 00 22"),
                          Hex("55 7A 03 0C 53 48")));
    EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::NoReply);
    EXPECT_EQ(TextOf(device.GetInfo().deviceName), "FIRSTNAME");
}

TEST_F(DeviceComBaseTest, ALateReplyDoesNotAnswerTheNextCommand) {
    DeviceTime time;
    // An empty reply writes nothing, so the command runs into its reply timeout.
    EXPECT_FALSE(Exchange([&] { return device.GetTime(time); }, Hex("AA 75 01 00 20"), {}));
    EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::NoReply);
    // The clock reply comes after its command gave up...
    terminal.Write(Hex("55 7A 01 06 0F 06 0B 0A 02 03"));
    // Gives the reader thread time to take in the late reply before the next command starts.
    std::this_thread::sleep_for(100ms);

    // ...and the next command still waits for a reply of its own.
    FixedText<12> name;
    std::future<bool> result = Start([&] { return device.GetDeviceName(name); });
    EXPECT_EQ(terminal.Read(5), Hex("AA 75 03 00 22"));
    // Still pending after 200 ms shows the late clock reply was not taken as this command's
    // answer.
    EXPECT_EQ(result.wait_for(200ms), std::future_status::timeout);
    terminal.Write(Concat(Hex("55 7A 03 0C"), Padded("JS-0009", 12)));
    EXPECT_TRUE(result.get());
    EXPECT_EQ(TextOf(name), "JS-0009");
}

TEST_F(DeviceComBaseTest, CloseEndsACommandWaitingForItsReplyAtOnce) {
    DeviceTime time;
    std::future<bool> result = Start([&] { return device.GetTime(time); });
    EXPECT_EQ(terminal.Read(5), Hex("AA 75 01 00 20"));
    device.Close();
    // Close wakes the waiting command well before any reply timeout, and it ends with NotOpen.
    ASSERT_EQ(result.wait_for(300ms), std::future_status::ready);
    EXPECT_FALSE(result.get());
    EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::NotOpen);
}

TEST_F(DeviceComBaseTest, ACommandOnAClosedConnectionWritesNothing) {
    device.Close();
    DeviceTime time;
    EXPECT_FALSE(device.GetTime(time));
    EXPECT_FALSE(device.SetThresholds(1.0F, 16.0F));
    EXPECT_EQ(device.GetLastOutcome(), CommandOutcome::NotOpen);
    // Any bytes written within 100 ms would show up here.
    EXPECT_TRUE(terminal.ReadFor(100ms).empty());

    CDeviceComBase neverOpened;
    EXPECT_FALSE(neverOpened.GetTime(time));
    EXPECT_TRUE(terminal.ReadFor(50ms).empty());
}

// Linux lists one entry per thread of the process under /proc/self/task.
std::size_t ThreadCount() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(DeviceComBaseLifetimeTest, CloseJoinsTheReaderThreadAndReleasesThePort) {
    PseudoTerminal terminal;
    // ThreadSanitizer starts a helper thread of its own with the first thread the test makes.
    std::thread([] {}).join();
    const std::size_t before = ThreadCount();
    {
        CDeviceComBase device;
        ASSERT_TRUE(device.Open(terminal.Path()));
        EXPECT_TRUE(device.Open("/dev/does-not-matter")); // already open: arguments ignored
        // The second Open kept the first port's path.
        EXPECT_EQ(device.GetPortName(), terminal.Path());
        // Open starts exactly one reader thread.
        EXPECT_EQ(ThreadCount(), before + 1);

        const auto start = std::chrono::steady_clock::now();
        device.Close();
        // Close returns quickly because it stops the reader rather than waiting out a timeout, and
        // the count below shows the thread was joined.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);
        EXPECT_EQ(ThreadCount(), before);
        EXPECT_FALSE(device.IsOpen());

        CDeviceComBase next; // the port is free again
        EXPECT_TRUE(next.Open(terminal.Path()));
        // Destroying an open connection closes it too.
    }
    EXPECT_EQ(ThreadCount(), before);
}

// Closing the window during a scan closes, from the window's thread, a connection that a
// probe thread is still opening: a connection seen open must have its reader thread ready
// to be stopped and joined.
TEST(DeviceComBaseLifetimeTest, ACloseFromAnotherThreadAsSoonAsItIsOpenStopsTheReader) {
    PseudoTerminal terminal;
    // Twenty rounds give the close many chances to land right as Open marks the connection open.
    for (int round = 0; round < 20; ++round) {
        CDeviceComBase device;
        // The closer spins until IsOpen turns true, then closes from its own thread while Open may
        // still be finishing.
        std::jthread closer([&device] {
            while (!device.IsOpen()) {
                std::this_thread::yield();
            }
            device.Close();
        });
        ASSERT_TRUE(device.Open(terminal.Path()));
        closer.join();
        EXPECT_FALSE(device.IsOpen());
        CDeviceComBase next; // the port was let go
        // Opening the same path again succeeds only if the first connection let the port go.
        ASSERT_TRUE(next.Open(terminal.Path()));
    }
}

TEST(DeviceComBaseLifetimeTest, APortThatDoesNotOpenLeavesTheConnectionClosed) {
    PseudoTerminal terminal;
    CDeviceComBase holder;
    ASSERT_TRUE(holder.Open(terminal.Path()));
    const std::size_t before = ThreadCount();
    CDeviceComBase device;
    // The holder keeps the port open, so a second open of it fails, as it does for a missing path.
    EXPECT_FALSE(device.Open(terminal.Path()));
    EXPECT_FALSE(device.Open("/dev/joltscope-no-such-port"));
    EXPECT_FALSE(device.IsOpen());
    // The failed opens started no reader thread.
    EXPECT_EQ(ThreadCount(), before);
}

} // namespace
} // namespace joltscope
