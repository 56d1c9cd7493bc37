#include "core/recordings/record_decoder.h"

#include <algorithm>
#include <cstdio>

#include "core/recordings/recording_format.h"

namespace joltscope {
namespace {

std::string TimeText(const std::uint8_t* record) {
    char text[32];
    std::snprintf(text, sizeof text, "time %02u:%02u:%02u", record[1], record[2], record[3]);
    return text;
}

} // namespace

RecordDecoder::RecordDecoder(std::uint64_t recordCount) {
    result_.triggers.reserve(recordCount);
    result_.triggerTimes.reserve(recordCount);
}

bool RecordDecoder::Decode(std::span<const std::uint8_t> records, OpenError& error) {
    DecodedRecords& out = result_;
    for (std::size_t offset = 0; offset + kSampleRecordSize <= records.size();
         offset += kSampleRecordSize, ++nextRecord_) {
        const std::uint8_t* record = records.data() + offset;
        const TimeOfDay time{record[1], record[2], record[3]};
        const std::int8_t temperature = DecodeSignedByte(record[10]);
        const std::int8_t humidity = DecodeSignedByte(record[11]);
        if (out.empty) {
            out.empty = false;
            out.firstTime = time;
        }
        out.minTemperature = std::min(out.minTemperature, temperature);
        out.maxTemperature = std::max(out.maxTemperature, temperature);
        out.minHumidity = std::min(out.minHumidity, humidity);
        out.maxHumidity = std::max(out.maxHumidity, humidity);

        const std::uint64_t recordOffset = kHeaderSize + nextRecord_ * kSampleRecordSize;
        if (time.hour > 23 || time.minute > 59 || time.second > 59) {
            const std::uint64_t field = time.hour > 23 ? 1 : time.minute > 59 ? 2 : 3;
            error = {OpenRule::TimeOutOfRange, nextRecord_ + 1, recordOffset + field,
                     TimeText(record)};
            return false;
        }
        const float x = DecodeAcceleration(record[4], record[5]);
        const float y = DecodeAcceleration(record[6], record[7]);
        const float z = DecodeAcceleration(record[8], record[9]);
        switch (record[0]) {
        case static_cast<std::uint8_t>(SampleKind::Periodic):
            out.periodics.push_back(
                {out.triggers.size(), DataPoint{time, x, y, z, temperature, humidity, kNoBurst}});
            break;
        case static_cast<std::uint8_t>(SampleKind::Trigger):
            out.triggers.push_back({x, y, z, temperature, humidity});
            out.triggerTimes.push_back(time);
            break;
        default:
            error = {OpenRule::UnknownKind, nextRecord_ + 1, recordOffset,
                     "kind " + std::to_string(record[0])};
            return false;
        }
    }
    return true;
}

} // namespace joltscope
