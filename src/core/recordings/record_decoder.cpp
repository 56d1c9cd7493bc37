/*
 * Decodes the fixed-size sample records of a recording, one chunk after another, into trigger
 * samples, time runs of trigger samples and periodic entries, and checks each record's kind and
 * time. State carried between calls lets a chunk boundary fall anywhere between records. The
 * decoder also keeps temperature and humidity extremes, the first time, and a day counter. On the
 * first record that breaks a rule it fills the OpenError and stops.
 */
#include "core/recordings/record_decoder.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>

#include "core/recordings/recording_format.h"

namespace joltscope {
namespace {

// Bytes 1 to 3 of a record are hour, minute and second; the text becomes the error detail.
std::string TimeText(const std::uint8_t* record) {
    char text[32];
    std::snprintf(text, sizeof text, "time %02u:%02u:%02u", record[1], record[2], record[3]);
    return text;
}

} // namespace

// The buffer is sized for the case where every record is a trigger, so Decode can write through a
// raw pointer without growing it.
RecordDecoder::RecordDecoder(std::uint64_t recordCount) {
    // Trigger samples are counted in 32 bits; a file that large would not fit in memory.
    if (recordCount > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    result_.triggers = LargeBuffer<TriggerSample>(recordCount);
}

// Bytes past the last whole record of a chunk are ignored. Record numbers, days and the last
// trigger run carry over from earlier calls.
bool RecordDecoder::Decode(std::span<const std::uint8_t> records, OpenError& error) {
    DecodedRecords& out = result_;
    const std::size_t count = records.size() / kSampleRecordSize;
    if (count == 0)
        return true;
    if (out.empty) {
        out.empty = false;
        out.firstTime = {records[1], records[2], records[3]};
    }
    // The loop keeps everything it changes in locals: stores through byte-sized fields could
    // otherwise alias any member and force reloads on every record.
    TriggerSample* const firstTrigger = out.triggers.WritePosition();
    TriggerSample* trigger = firstTrigger;
    const std::size_t triggersBefore = out.triggers.size();
    // Starting from the last run of the previous chunk keeps triggers of one time that straddle a
    // chunk boundary in a single run.
    TimeOfDay lastTriggerTime =
        out.triggerTimes.empty() ? TimeOfDay{} : out.triggerTimes.back().time;
    std::uint32_t lastTriggerDay = out.triggerTimes.empty() ? 0 : out.triggerTimes.back().day;
    DayCounter days = days_;
    bool anyTrigger = !out.triggerTimes.empty();
    std::int8_t minTemperature = out.minTemperature, maxTemperature = out.maxTemperature;
    std::int8_t minHumidity = out.minHumidity, maxHumidity = out.maxHumidity;
    std::size_t decoded = 0;
    bool ok = true;
    for (; decoded < count; ++decoded) {
        const std::uint8_t* record = records.data() + decoded * kSampleRecordSize;
        const std::int8_t temperature = DecodeSignedByte(record[10]);
        const std::int8_t humidity = DecodeSignedByte(record[11]);
        minTemperature = std::min(minTemperature, temperature);
        maxTemperature = std::max(maxTemperature, temperature);
        minHumidity = std::min(minHumidity, humidity);
        maxHumidity = std::max(maxHumidity, humidity);
        const TimeOfDay time{record[1], record[2], record[3]};
        const std::uint64_t recordNumber = nextRecord_ + decoded + 1;
        // Record numbers start at 1; with a 256-byte header, record 5 starts at 256 + 4·12 = 304.
        const std::uint64_t recordOffset = kHeaderSize + (recordNumber - 1) * kSampleRecordSize;
        if (time.hour > 23 || time.minute > 59 || time.second > 59) {
            // The offset points at the first bad byte: +1 for the hour, +2 for the minute, +3 for
            // the second.
            const std::uint64_t field = time.hour > 23 ? 1 : time.minute > 59 ? 2 : 3;
            error = {OpenRule::TimeOutOfRange, recordNumber, recordOffset + field,
                     TimeText(record)};
            ok = false;
            break;
        }
        const std::uint32_t day = days.Count(time);
        const float x = DecodeAcceleration(record[4], record[5]);
        const float y = DecodeAcceleration(record[6], record[7]);
        const float z = DecodeAcceleration(record[8], record[9]);
        if (record[0] == static_cast<std::uint8_t>(SampleKind::Trigger)) {
            // A new run starts only when time or day differs from the last trigger. Periodic
            // records between two triggers of the same second therefore leave them in one run.
            if (!anyTrigger || !(time == lastTriggerTime) || day != lastTriggerDay) {
                const auto index =
                    triggersBefore + static_cast<std::size_t>(trigger - firstTrigger);
                out.triggerTimes.push_back({static_cast<std::uint32_t>(index), time, day});
                lastTriggerTime = time;
                lastTriggerDay = day;
                anyTrigger = true;
            }
            *trigger++ = {x, y, z, temperature, humidity};
        } else if (record[0] == static_cast<std::uint8_t>(SampleKind::Periodic)) {
            // Stores how many triggers came before this periodic record, which places it among the
            // trigger samples in file order.
            const std::size_t triggersSoFar =
                triggersBefore + static_cast<std::size_t>(trigger - firstTrigger);
            out.periodics.push_back(
                {triggersSoFar, DataPoint{time, x, y, z, temperature, humidity, kNoBurst}, day});
        } else {
            error = {OpenRule::UnknownKind, recordNumber, recordOffset,
                     "kind " + std::to_string(record[0])};
            ok = false;
            break;
        }
    }
    // Committed even after an error, so the samples written before the bad record count.
    // nextRecord_ then advances only past the records before it.
    out.triggers.Commit(static_cast<std::size_t>(trigger - firstTrigger));
    out.minTemperature = minTemperature;
    out.maxTemperature = maxTemperature;
    out.minHumidity = minHumidity;
    out.maxHumidity = maxHumidity;
    nextRecord_ += decoded;
    days_ = days;
    return ok;
}

} // namespace joltscope
