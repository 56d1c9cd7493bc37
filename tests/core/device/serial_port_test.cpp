/*
 * Tests CSerialPort against a pseudo-terminal. The tests cover exclusive opening, rejected paths
 * and settings, raw-mode line setup, and splitting input into chunks by idle gaps. They also cover
 * how Read behaves on close and after a hang-up, and when Write sends nothing.
 */
#include "core/device/serial_port.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "pseudo_terminal.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using namespace std::chrono_literals;
using testing::Hex;
using testing::PseudoTerminal;

bool OpenRecorderLine(CSerialPort& port, const std::string& path) {
    // The arguments are 115200 baud, parity code 0, 8 data bits and stop-bit code 0.
    return port.Open(path, 115200, 0, 8, 0);
}

std::vector<std::uint8_t> ReadChunk(CSerialPort& port) {
    std::array<std::uint8_t, CSerialPort::kBufferSize> buffer{};
    // Read fills at most kBufferSize bytes and returns the count, which is 0 when the port closes.
    const std::size_t count = port.Read(buffer);
    return {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(SerialPortTest, OpensAPortThatNoOneHoldsAndRefusesASecondOpenAtOnce) {
    PseudoTerminal terminal;
    CSerialPort first;
    ASSERT_TRUE(OpenRecorderLine(first, terminal.Path()));

    CSerialPort second;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(OpenRecorderLine(second, terminal.Path()));
    // The second open must fail at once rather than wait for the port to be released.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);

    first.Close();
    EXPECT_TRUE(OpenRecorderLine(second, terminal.Path()));
}

TEST(SerialPortTest, FailsOnAMissingPathAndOnAFileThatIsNoSerialLine) {
    testing::TempDir dir;
    const auto file = dir / "not-a-port";
    std::fclose(std::fopen(file.c_str(), "w"));
    CSerialPort port;
    EXPECT_FALSE(OpenRecorderLine(port, (dir / "missing").string()));
    // A regular file opens as a path but is not a terminal, so opening it fails.
    EXPECT_FALSE(OpenRecorderLine(port, file.string()));
    EXPECT_FALSE(port.IsOpen());
}

TEST(SerialPortTest, PutsTheLineIntoRawModeWithTheGivenSettings) {
    PseudoTerminal terminal;
    CSerialPort port;
    ASSERT_TRUE(port.Open(terminal.Path(), 9600, 0, 8, 2));
    // A pseudo-terminal keeps the speed and stop bits (it forces 8 bits without parity).
    termios line{};
    ASSERT_EQ(tcgetattr(terminal.TerminalFd(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), B9600);
    EXPECT_EQ(line.c_cflag & CSTOPB, tcflag_t(CSTOPB));
    // ECHO and ICANON cleared means no echo and no line buffering.
    EXPECT_EQ(line.c_lflag & (ECHO | ICANON), 0U);
}

TEST(SerialPortTest, RejectsSettingsTheLineCannotTake) {
    PseudoTerminal terminal;
    struct Case {
        int baudRate, parity, dataBits, stopBits;
    };
    for (const Case& c : {Case{12345, 0, 8, 0}, Case{115200, 5, 8, 0}, Case{115200, 0, 9, 0},
                          Case{115200, 0, 8, 3}, Case{115200, 0, 8, 1}}) {
        CSerialPort port;
        EXPECT_FALSE(port.Open(terminal.Path(), c.baudRate, c.parity, c.dataBits, c.stopBits))
            << c.baudRate << " " << c.parity << " " << c.dataBits << " " << c.stopBits;
    }
}

TEST(SerialPortTest, JoinsBytesWithGapsUnder20MsAndSplitsOnALongerGap) {
    PseudoTerminal terminal;
    CSerialPort port;
    ASSERT_TRUE(OpenRecorderLine(port, terminal.Path()));

    std::jthread device([&] {
        for (const char* piece : {"55", "7A", "01"}) {
            terminal.Write(Hex(piece));
            // 5 ms gaps stay under the 20 ms limit, so these three writes arrive as one chunk; the
            // 80 ms pause starts a new one.
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(80ms);
        terminal.Write(Hex("02 03"));
    });
    EXPECT_EQ(ReadChunk(port), Hex("55 7A 01"));
    EXPECT_EQ(ReadChunk(port), Hex("02 03"));
}

TEST(SerialPortTest, ReadWaitingOnAnotherThreadReturnsZeroAtOnceWhenThePortCloses) {
    PseudoTerminal terminal;
    CSerialPort port;
    ASSERT_TRUE(OpenRecorderLine(port, terminal.Path()));
    auto reader = std::async(std::launch::async, [&] { return ReadChunk(port); });
    // With no data, the read blocks rather than returning empty.
    ASSERT_EQ(reader.wait_for(100ms), std::future_status::timeout);

    port.Close();
    ASSERT_EQ(reader.wait_for(500ms), std::future_status::ready);
    EXPECT_TRUE(reader.get().empty());
    EXPECT_FALSE(port.IsOpen());
}

TEST(SerialPortTest, WritesReachTheLineAndEmptyOversizedOrClosedWritesSendNothing) {
    PseudoTerminal terminal;
    CSerialPort port;
    const std::vector<std::uint8_t> request = Hex("AA 75 01 00 20");
    EXPECT_EQ(port.Write(request), 0U);

    ASSERT_TRUE(OpenRecorderLine(port, terminal.Path()));
    EXPECT_EQ(port.Write({}), 0U);
    // A write larger than the buffer is refused whole, not cut.
    EXPECT_EQ(port.Write(std::vector<std::uint8_t>(CSerialPort::kBufferSize + 1, 0x11)), 0U);
    EXPECT_TRUE(terminal.ReadFor(50ms).empty());

    EXPECT_EQ(port.Write(request), request.size());
    EXPECT_EQ(terminal.Read(request.size()), request);

    port.Close();
    EXPECT_EQ(port.Write(request), 0U);
    EXPECT_TRUE(terminal.ReadFor(50ms).empty());
}

TEST(SerialPortTest, AfterTheLineHangsUpReadWaitsForCloseInsteadOfSpinning) {
    PseudoTerminal terminal;
    CSerialPort port;
    ASSERT_TRUE(OpenRecorderLine(port, terminal.Path()));
    terminal.HangUp();

    // After the hang-up the first read returns empty.
    EXPECT_TRUE(ReadChunk(port).empty());
    auto reader = std::async(std::launch::async, [&] { return ReadChunk(port); });
    // A later read then blocks until Close instead of returning empty again and again.
    EXPECT_EQ(reader.wait_for(200ms), std::future_status::timeout);
    port.Close();
    ASSERT_EQ(reader.wait_for(500ms), std::future_status::ready);
    EXPECT_TRUE(reader.get().empty());
}

} // namespace
} // namespace joltscope
