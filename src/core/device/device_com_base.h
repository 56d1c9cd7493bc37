// One open connection to one recorder: framed commands over a serial port, each a blocking
// exchange of a request and its reply, and the values last read from the recorder.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <thread>

#include "core/device/device_protocol.h"
#include "core/device/device_records.h"
#include "core/device/serial_port.h"

namespace joltscope {

// Outcome of the last recognised reply.
enum class ReplyStatus : int {
    Accepted = 0,     // a reply to the command in flight
    Refused = 1,      // the recorder refused the command in flight
    OtherCommand = 2, // a reply whose command code is not the one in flight
};

// Why the last command succeeded or failed, for messages.
enum class CommandOutcome {
    Success,
    NotOpen,
    WriteFailed,
    NoReply, // nothing recognisable within kReplyTimeout
    Refused,
    OtherCommand,
};

// A short English description of a failure, such as "the recorder refused the command".
const char* DescribeOutcome(CommandOutcome outcome);

class CDeviceComBase {
public:
    static constexpr std::chrono::milliseconds kReplyTimeout{2000};
    // The line settings of every recorder.
    static constexpr int kBaudRate = 115200;

    CDeviceComBase() = default;
    ~CDeviceComBase();
    CDeviceComBase(const CDeviceComBase&) = delete;
    CDeviceComBase& operator=(const CDeviceComBase&) = delete;

    // Opens the port and starts the reader thread; true at once when already open.
    bool Open(const std::string& portName, int baudRate = kBaudRate, int parity = 0,
              int dataBits = 8, int stopBits = 0);
    // Ends a command that is waiting, stops and joins the reader thread, then closes the port.
    void Close();
    bool IsOpen() const { return opened_; }

    ReplyStatus GetReplyStatus() const;
    CommandOutcome GetLastOutcome() const;
    const std::string& GetPortName() const { return portName_; }
    // A copy of the values last read from the recorder.
    DeviceInfo GetInfo() const;

    // The ten commands. Each blocks until its reply or kReplyTimeout, and is true only for a
    // reply to itself; on true a query also hands back what the reply carried.
    bool SetTime(const DeviceTime& time);
    bool GetTime(DeviceTime& time);
    bool SetDeviceName(std::span<const std::uint8_t> name); // every caller sends 12 bytes
    bool GetDeviceName(FixedText<kDeviceTextWidth>& name);
    bool GetSoftwareVersion(FixedText<kDeviceTextWidth>& version);
    bool GetFormatVersion(FixedText<kDeviceTextWidth>& version);
    bool SetTransportInfo(const TransportInfo& transport);
    bool GetTransportInfo(TransportInfo& transport);
    bool SetThresholds(float triggerValue, float triggerLowerLimit); // in g
    bool GetThresholds(float& triggerValue, float& triggerLowerLimit);

private:
    // The reply-parser fuzzer feeds chunks to OnReceive as the reader thread does.
    friend struct ReplyReceiverFuzzAccess;

    // Sends one request and waits for its reply; no retry.
    bool Exchange(DeviceCommand command, std::span<const std::uint8_t> payload = {});
    bool Fail(CommandOutcome outcome);
    void ReaderLoop(std::stop_token stop);
    void OnReceive(std::span<const std::uint8_t> chunk);

    CSerialPort port_;
    std::jthread readerThread_;
    std::atomic<bool> opened_{false};
    std::string portName_;
    std::mutex commandMutex_; // one command in flight at a time

    // Shared with the reader thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable replyArrived_;
    bool replyPending_ = false; // a reply was recognised since the request went out
    std::uint8_t expectedCommand_ = 0;
    ReplyStatus replyStatus_ = ReplyStatus::Accepted;
    CommandOutcome lastOutcome_ = CommandOutcome::Success;
    DeviceInfo info_;
};

} // namespace joltscope
