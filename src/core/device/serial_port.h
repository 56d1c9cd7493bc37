// One serial port, opened exclusively, read in chunks on one thread and written on another.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>

#include "core/device/line_settings.h"

namespace joltscope {

class CSerialPort {
public:
    // Largest write; also the size of the reader's buffer.
    static constexpr std::size_t kBufferSize = 1024;
    // A chunk ends when the line has been quiet this long.
    static constexpr std::chrono::milliseconds kChunkGap{20};
    static constexpr std::chrono::milliseconds kWriteTimeout{2000};

    CSerialPort() = default;
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens the port exclusively in raw mode. The name is a device path such as /dev/ttyUSB0;
    // a name without "/" is looked up under /dev. Fails at once when the port is missing, is
    // held by another program, is not a serial line or cannot take the settings.
    bool Open(const std::string& portName, int baudRate, int parity, int dataBits, int stopBits);

    // Ends any Read or Write in progress, waits for them to leave and releases the port.
    // Does nothing when the port is not open. Safe to call from any thread.
    void Close();

    // Ends a waiting Read or Write at once, and makes later Reads return 0 at once, without
    // releasing the port: lets the owner stop its reader thread before it closes the port.
    void Interrupt();

    bool IsOpen() const { return opened_; }

    // Waits for the next chunk: the bytes that arrive from the first one until the line stays
    // quiet for kChunkGap, at most destination.size() of them (the rest come with the next
    // chunk). Returns their count; 0 when the port is closed, cancelled or gone.
    std::size_t Read(std::span<std::uint8_t> destination);

    // Writes 1 to kBufferSize bytes within kWriteTimeout; returns their count, or 0 when the
    // port is closed, the count is out of range, or the write failed or did not finish in time.
    std::size_t Write(std::span<const std::uint8_t> bytes);

private:
    void ReleaseDescriptors();
    void WaitForCancel() const;

    int fd_ = -1;
    int cancelFd_ = -1; // eventfd, readable once Close or Interrupt was called
    std::atomic<bool> opened_{false};
    bool hungUp_ = false; // the device went away; read only by the reader
    std::mutex readMutex_;
    std::mutex writeMutex_;
    std::mutex cancelMutex_; // keeps cancelFd_ open while Interrupt signals it
};

} // namespace joltscope
