// Decodes sample records in file order into periodic samples and raw trigger samples, and
// checks every record.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/common/large_buffer.h"
#include "core/recordings/data_point.h"
#include "core/recordings/open_error.h"
#include "core/recordings/recording_days.h"

namespace joltscope {

struct DecodedRecords {
    struct Periodic {
        std::uint64_t triggersBefore = 0; // trigger records that came before it in the file
        DataPoint point;
        std::uint32_t day = 0; // midnights passed before it
    };

    // Trigger records from firstTrigger on carry time, up to the next run. Thousands of
    // trigger samples share each second, so runs keep their times in little room.
    struct TimeRun {
        std::uint32_t firstTrigger = 0;
        TimeOfDay time;
        std::uint32_t day = 0; // midnights passed before it
    };

    std::vector<Periodic> periodics;
    // Trigger records in file order, unfiltered.
    LargeBuffer<TriggerSample> triggers;
    std::vector<TimeRun> triggerTimes;
    bool empty = true;
    TimeOfDay firstTime; // time of the first record
    // Temperature and humidity range over every record, from the starting values
    // -100 / 100 (temperature) and 0 / 100 (humidity).
    std::int8_t minTemperature = 100, maxTemperature = -100;
    std::int8_t minHumidity = 100, maxHumidity = 0;
};

class RecordDecoder {
public:
    // recordCount is the number of records in the file; room for all is reserved.
    explicit RecordDecoder(std::uint64_t recordCount);

    // Decodes the next whole records of the file. False on the first record that breaks a
    // rule; error then names it.
    bool Decode(std::span<const std::uint8_t> records, OpenError& error);

    DecodedRecords& Result() { return result_; }

private:
    DecodedRecords result_;
    std::uint64_t nextRecord_ = 0; // from 0
    DayCounter days_;
};

} // namespace joltscope
