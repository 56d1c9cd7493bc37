/*
 * Runs one serial connection on two threads. A caller's command writes a request and waits on
 * replyArrived_, while the reader thread that Open starts hands each chunk it reads to OnReceive.
 * OnReceive parses the chunk, stores any query payload in info_ and wakes the waiter. mutex_
 * guards what the two threads share, and commandMutex_ keeps one request in flight. Each query
 * copies its answer out of info_ after a successful exchange.
 */
#include "core/device/device_com_base.h"

#include <array>

namespace joltscope {

const char* DescribeOutcome(CommandOutcome outcome) {
    switch (outcome) {
    case CommandOutcome::Success:
        return "success";
    case CommandOutcome::NotOpen:
        return "the connection is not open";
    case CommandOutcome::WriteFailed:
        return "the request could not be written to the port";
    case CommandOutcome::NoReply:
        return "no reply within 2000 ms";
    case CommandOutcome::Refused:
        return "the recorder refused the command";
    case CommandOutcome::OtherCommand:
        return "the reply answered another command";
    }
    // This line is reached only for a value outside the enumerators, such as one made by a cast.
    return "unknown";
}

CDeviceComBase::~CDeviceComBase() {
    // Close, rather than the jthread's own destructor, must end the reader. mutex_ and
    // replyArrived_ are declared after readerThread_, so they are destroyed before it, and only
    // Close interrupts the port.
    Close();
}

bool CDeviceComBase::Open(const std::string& portName, int baudRate, int parity, int dataBits,
                          int stopBits) {
    if (opened_)
        return true;
    if (!port_.Open(portName, baudRate, parity, dataBits, stopBits))
        return false;
    portName_ = portName;
    {
        std::scoped_lock lock(mutex_);
        replyPending_ = false;
    }
    readerThread_ = std::jthread([this](std::stop_token stop) { ReaderLoop(stop); });
    // Only now, as Close on another thread stops and joins the reader once it sees the
    // connection open.
    opened_ = true;
    return true;
}

void CDeviceComBase::Close() {
    {
        // Under the lock, so that a command waiting for its reply cannot miss the change.
        std::scoped_lock lock(mutex_);
        if (!opened_.exchange(false))
            return;
    }
    // This wakes a waiting Exchange, whose predicate now sees opened_ as false.
    replyArrived_.notify_all();
    readerThread_.request_stop();
    port_.Interrupt();    // also ends a write in progress
    readerThread_.join(); // no reader outlives the connection or touches a closed port
    // The lock is taken after the join, so the port is closed only once any Exchange still holding
    // commandMutex_ has returned.
    std::scoped_lock command(commandMutex_);
    port_.Close();
}

ReplyStatus CDeviceComBase::GetReplyStatus() const {
    std::scoped_lock lock(mutex_);
    return replyStatus_;
}

CommandOutcome CDeviceComBase::GetLastOutcome() const {
    std::scoped_lock lock(mutex_);
    return lastOutcome_;
}

DeviceInfo CDeviceComBase::GetInfo() const {
    std::scoped_lock lock(mutex_);
    return info_;
}

bool CDeviceComBase::Fail(CommandOutcome outcome) {
    std::scoped_lock lock(mutex_);
    lastOutcome_ = outcome;
    return false;
}

bool CDeviceComBase::Exchange(DeviceCommand command, std::span<const std::uint8_t> payload) {
    std::scoped_lock commandLock(commandMutex_);
    // Close may still run after this check. It cannot close the port while commandMutex_ is held,
    // and the wait below then sees opened_ as false.
    if (!opened_)
        return Fail(CommandOutcome::NotOpen);
    const std::vector<std::uint8_t> request = BuildRequest(command, payload);
    {
        // A reply that came after an earlier command gave up must not answer this one.
        std::scoped_lock lock(mutex_);
        expectedCommand_ = static_cast<std::uint8_t>(command);
        replyPending_ = false;
    }
    // The reply may arrive before Write returns, which is why expectedCommand_ and replyPending_
    // are set first.
    if (port_.Write(request) != request.size())
        return Fail(CommandOutcome::WriteFailed);

    std::unique_lock lock(mutex_);
    const bool answered =
        replyArrived_.wait_for(lock, kReplyTimeout, [this] { return replyPending_ || !opened_; });
    // This is checked first, so a Close during the wait reports NotOpen even when a reply also
    // came.
    if (!opened_)
        lastOutcome_ = CommandOutcome::NotOpen;
    else if (!answered)
        lastOutcome_ = CommandOutcome::NoReply;
    else if (replyStatus_ == ReplyStatus::Refused)
        lastOutcome_ = CommandOutcome::Refused;
    else if (replyStatus_ == ReplyStatus::OtherCommand)
        lastOutcome_ = CommandOutcome::OtherCommand;
    else
        lastOutcome_ = CommandOutcome::Success;
    return lastOutcome_ == CommandOutcome::Success;
}

void CDeviceComBase::ReaderLoop(std::stop_token stop) {
    std::array<std::uint8_t, CSerialPort::kBufferSize> buffer{};
    while (!stop.stop_requested()) {
        // Whatever one Read returns is treated as one chunk, and zero bytes are skipped. Stop is
        // seen only between reads, which is why Close interrupts the port before joining.
        const std::size_t count = port_.Read(buffer);
        if (count > 0)
            OnReceive(std::span(buffer.data(), count));
    }
}

void CDeviceComBase::OnReceive(std::span<const std::uint8_t> chunk) {
    const std::optional<ReplyChunk> reply = ParseReplyChunk(chunk);
    if (!reply)
        return; // not a reply, or shorter than it says: nothing to store or signal
    {
        std::scoped_lock lock(mutex_);
        if (reply->refusal) {
            replyStatus_ = ReplyStatus::Refused;
        } else {
            // The result of StoreReplyPayload is not consulted. A reply to a set command stores
            // nothing but still counts as Accepted when its code matches, and a reply to another
            // query updates info_ yet reports OtherCommand.
            StoreReplyPayload(info_, reply->code, reply->payload);
            replyStatus_ =
                reply->code == expectedCommand_ ? ReplyStatus::Accepted : ReplyStatus::OtherCommand;
        }
        // replyPending_ is set under the same lock as replyStatus_, so the waiter never sees the
        // flag with a stale status.
        replyPending_ = true;
    }
    replyArrived_.notify_all();
}

bool CDeviceComBase::SetTime(const DeviceTime& time) {
    return Exchange(DeviceCommand::SetTime, EncodeClock(time));
}

bool CDeviceComBase::GetTime(DeviceTime& time) {
    if (!Exchange(DeviceCommand::GetTime))
        return false;
    // GetInfo copies info_, which OnReceive updated before it set replyPending_.
    time = GetInfo().time;
    return true;
}

bool CDeviceComBase::SetDeviceName(std::span<const std::uint8_t> name) {
    // The span goes out unchanged, and more than 255 bytes makes BuildFrame throw.
    return Exchange(DeviceCommand::SetDeviceName, name);
}

bool CDeviceComBase::GetDeviceName(FixedText<kDeviceTextWidth>& name) {
    if (!Exchange(DeviceCommand::GetDeviceName))
        return false;
    name = GetInfo().deviceName;
    return true;
}

bool CDeviceComBase::GetSoftwareVersion(FixedText<kDeviceTextWidth>& version) {
    if (!Exchange(DeviceCommand::GetSoftwareVersion))
        return false;
    version = GetInfo().softwareVersion;
    return true;
}

bool CDeviceComBase::GetFormatVersion(FixedText<kDeviceTextWidth>& version) {
    if (!Exchange(DeviceCommand::GetFormatVersion))
        return false;
    version = GetInfo().formatVersion;
    return true;
}

bool CDeviceComBase::SetTransportInfo(const TransportInfo& transport) {
    return Exchange(DeviceCommand::SetTransportInfo, EncodeTransportInfo(transport));
}

bool CDeviceComBase::GetTransportInfo(TransportInfo& transport) {
    if (!Exchange(DeviceCommand::GetTransportInfo))
        return false;
    transport = GetInfo().transport;
    return true;
}

bool CDeviceComBase::SetThresholds(float triggerValue, float triggerLowerLimit) {
    // The trigger value goes first, then the lower limit: 2.5 g and 1.0 g go out as the bytes 40
    // and 16.
    const std::array<std::uint8_t, kThresholdsPayloadSize> payload{
        EncodeThreshold(triggerValue), EncodeThreshold(triggerLowerLimit)};
    return Exchange(DeviceCommand::SetThresholds, payload);
}

bool CDeviceComBase::GetThresholds(float& triggerValue, float& triggerLowerLimit) {
    if (!Exchange(DeviceCommand::GetThresholds))
        return false;
    const DeviceInfo info = GetInfo();
    // These are the bytes OnReceive copied from the reply, turned back into g.
    triggerValue = DecodeThreshold(info.triggerValue);
    triggerLowerLimit = DecodeThreshold(info.triggerLowerLimit);
    return true;
}

} // namespace joltscope
