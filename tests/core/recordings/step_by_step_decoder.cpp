/*
 * Decodes a whole recording into a StepByStepRecording by walking the fixed-size records after the
 * header one at a time. Periodic records (type byte 0) go straight into the current hour list.
 * Trigger records (type 1) are gathered into blocks of kBlockLength; each block yields one
 * peak-frequency entry, is then filtered channel by channel, and is split into bursts at time
 * gaps. A closed burst enters the hour list as an entry carrying its burst index, and every entry
 * and peak entry gets a midnight count from one DayCounter. All state lives in the StepByStep
 * object and Decode adds to it, so each decode needs a fresh object.
 */
#include "step_by_step_decoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/analysis/block_filter.h"
#include "core/recordings/recording_days.h"
#include "core/recordings/recording_format.h"

namespace joltscope::testing {
namespace {

class StepByStep {
public:
    StepByStepRecording Decode(const std::vector<std::uint8_t>& bytes) {
        // Extremes start at the far ends of their ranges so that the first sample replaces them. A
        // channel that no sample reaches keeps these starting values.
        out_.extremes.max = {-16.0F, -16.0F, -16.0F, -100, 0};
        out_.extremes.min = {16.0F, 16.0F, 16.0F, 100, 100};
        // The loop runs only while a whole record fits, so a trailing partial record is ignored.
        for (std::size_t offset = kHeaderSize; offset + kSampleRecordSize <= bytes.size();
             offset += kSampleRecordSize)
            Record(&bytes[offset]);
        // The last open burst is flushed before the final hour list is stored, so its entry lands
        // in that list. Trigger samples left in an unfinished block are never emitted.
        CloseBurst(burstContinues_);
        if (!hourList_.empty())
            out_.hourGroups.push_back(hourList_);
        if (!out_.hourGroups.empty()) {
            // Start and end are the first entry of the first hour and the last entry of the last
            // hour, and either one may be a burst entry.
            out_.startTime = out_.hourGroups.front().front().time;
            out_.endTime = out_.hourGroups.back().back().time;
        }
        return out_;
    }

private:
    void Record(const std::uint8_t* r) {
        if (firstRecord_) {
            // The first record seeds the hour and lastTime_, so it neither splits off an empty
            // hour nor counts as a gap.
            currentHour_ = r[1];
            lastTime_ = {r[1], r[2], r[3]};
            firstRecord_ = false;
        }
        DataPoint d{{r[1], r[2], r[3]},
                    DecodeAcceleration(r[4], r[5]),
                    DecodeAcceleration(r[6], r[7]),
                    DecodeAcceleration(r[8], r[9]),
                    DecodeSignedByte(r[10]),
                    DecodeSignedByte(r[11]),
                    kNoBurst};
        // Every record, periodic or trigger, passes through days_ in file order with its raw time,
        // before any block moves times.
        const std::uint32_t day = days_.Count(d.time);
        auto& ext = out_.extremes;
        // Trigger records carry temperature and humidity in bytes 10 and 11 too, so they count
        // toward these extremes as well.
        ext.max.temperature = std::max(ext.max.temperature, d.temperature);
        ext.min.temperature = std::min(ext.min.temperature, d.temperature);
        ext.max.humidity = std::max(ext.max.humidity, d.humidity);
        ext.min.humidity = std::min(ext.min.humidity, d.humidity);
        if (d.time.hour > 23 || d.time.minute > 59 || d.time.second > 59)
            throw std::invalid_argument("not a valid recording");
        // An hour change takes effect only when the list has entries. Otherwise currentHour_ stays
        // put and the change is seen again at the next record.
        if (d.time.hour != currentHour_ && !hourList_.empty()) {
            out_.hourGroups.push_back(hourList_);
            hourList_.clear();
            currentHour_ = d.time.hour;
        }
        if (r[0] == 0) {
            // A periodic record ends the open burst, and the next burst does not continue it.
            if (!burst_.empty()) {
                CloseBurst(burstContinues_);
                burstContinues_ = false;
            }
            // Each periodic record adds a zero peak entry at its own time, so periodic records and
            // blocks share one peak list.
            out_.peakFrequencies.push_back({d.time, 0, 0, 0, 0, 0, kNoBurst});
            out_.peakDays.push_back(day);
            hourList_.push_back(d);
            out_.entryDays.push_back(day);
            lastTime_ = d.time;
            // The next trigger record will start a new shock.
            periodicSinceTrigger_ = true;
        } else if (r[0] == 1) {
            // A shock starts with the first trigger record, after a periodic record or after
            // a gap of 3 s.
            fftBlockStartsShock_.push_back(firstTrigger_ || periodicSinceTrigger_ ||
                                           TimeOfDayDiff(d.time, lastTriggerTime_) > 2);
            firstTrigger_ = false;
            periodicSinceTrigger_ = false;
            lastTriggerTime_ = d.time;
            fftBlock_.push_back(d);
            fftBlockDays_.push_back(day);
            if (fftBlock_.size() == kBlockLength)
                Block();
        } else {
            throw std::invalid_argument("not a valid recording");
        }
    }

    void Block() {
        // Peak frequencies come from the raw samples; the channels are filtered only afterwards.
        std::array<TriggerSample, kBlockLength> unfiltered;
        for (std::size_t i = 0; i < kBlockLength; ++i)
            unfiltered[i] = {fftBlock_[i].x, fftBlock_[i].y, fftBlock_[i].z, 0, 0};
        const PeakFrequencies peaks = ComputePeakFrequencies(unfiltered);
        TimeOfDay time = fftBlock_[0].time;
        std::uint32_t day = fftBlockDays_[0];
        // Compared with their days: after a midnight a block keeps its own time.
        if (!firstBlock_ &&
            RecordingSeconds(time, day) <= RecordingSeconds(lastBlockTime_, lastBlockDay_)) {
            // AddOneSecond does not wrap the hour, so 23:59:59 can become 24:00:00 here.
            time = AddOneSecond(lastBlockTime_);
            day = lastBlockDay_;
        }
        firstBlock_ = false;
        lastBlockTime_ = time;
        lastBlockDay_ = day;
        out_.peakFrequencies.push_back({time, peaks.x, peaks.y, peaks.z, 0, 0, kNoBurst});
        out_.peakDays.push_back(day);

        // One filter_ handle serves every block and every channel.
        FilterChannel(Channel::X, &DataPoint::x);
        FilterChannel(Channel::Y, &DataPoint::y);
        FilterChannel(Channel::Z, &DataPoint::z);

        // X, Y and Z extremes use the filtered, clamped values.
        for (std::size_t i = 0; i < kBlockLength; ++i) {
            const DataPoint& s = fftBlock_[i];
            auto& ext = out_.extremes;
            ext.max.x = std::max(ext.max.x, s.x);
            ext.min.x = std::min(ext.min.x, s.x);
            ext.max.y = std::max(ext.max.y, s.y);
            ext.min.y = std::min(ext.min.y, s.y);
            ext.max.z = std::max(ext.max.z, s.z);
            ext.min.z = std::min(ext.min.z, s.z);
            // A new burst takes its day and whether it starts a shock. The first burst of the file
            // always starts one.
            if (burst_.empty()) {
                burstDay_ = fftBlockDays_[i];
                burstStartsShock_ = fftBlockStartsShock_[i] || out_.bursts.empty();
            }
            // lastTime_ also moves on periodic records, so the gap is measured to the previous
            // record of either type.
            if (TimeOfDayDiff(s.time, lastTime_) <= 2) {
                burst_.push_back(s);
                // A burst is cut at 1000 samples. The next part is marked to continue, so
                // CloseBurst puts it one second after this part.
                if (burst_.size() == 1000) {
                    CloseBurst(burstContinues_);
                    burstContinues_ = true;
                }
            } else {
                CloseBurst(burstContinues_);
                burst_.push_back(s);
                burstDay_ = fftBlockDays_[i];
                burstStartsShock_ = fftBlockStartsShock_[i] || out_.bursts.empty();
                burstContinues_ = false;
            }
            lastTime_ = s.time;
        }
        // These three vectors run in parallel by block position and must be cleared together.
        fftBlock_.clear();
        fftBlockDays_.clear();
        fftBlockStartsShock_.clear();
    }

    void FilterChannel(Channel channel, float DataPoint::*member) {
        std::array<double, kBlockLength> in, filtered;
        for (std::size_t i = 0; i < kBlockLength; ++i)
            in[i] = fftBlock_[i].*member;
        FilterBlockChannel(filter_, channel, in, filtered);
        for (std::size_t i = 0; i < kBlockLength; ++i)
            fftBlock_[i].*member = std::clamp(static_cast<float>(filtered[i]), -16.0F, 16.0F);
    }

    void CloseBurst(bool continues) {
        // Returns at once when no burst is open, so callers can call it without checking first.
        if (burst_.empty())
            return;
        if (!out_.bursts.empty()) {
            const TimeOfDay p = out_.bursts.back().front().time;
            // A continued part takes the day of the previous burst and a time one second after
            // that burst's start. A new burst in the same second as the previous one is moved one
            // second on, so no two bursts share a start time.
            if (continues) {
                burst_.front().time = AddOneSecond(p);
                burstDay_ = lastBurstDay_;
            } else if (TimeOfDayDiff(burst_.front().time, p) == 0)
                burst_.front().time = AddOneSecond(burst_.front().time);
        }
        // Every sample of a burst takes the time of its first sample.
        for (DataPoint& s : burst_)
            s.time = burst_.front().time;
        out_.bursts.push_back(burst_);
        // A burst continues exactly when it does not start a shock.
        out_.burstContinues.push_back(!burstStartsShock_);
        DataPoint entry = burst_.front();
        // The hour-list entry is the burst's first sample, with burst set to its index in bursts.
        entry.burst = static_cast<BurstIndex>(out_.bursts.size() - 1);
        hourList_.push_back(entry);
        out_.entryDays.push_back(burstDay_);
        lastBurstDay_ = burstDay_;
        burst_.clear();
    }

    StepByStepRecording out_;
    FilterHandle filter_ = CreateBlockFilter();
    // burst_ is the open burst, hourList_ holds the current hour's entries, and fftBlock_ holds
    // trigger samples waiting for a full block.
    std::vector<DataPoint> burst_, hourList_, fftBlock_;
    // Kept in step with fftBlock_, as is fftBlockStartsShock_.
    std::vector<std::uint32_t> fftBlockDays_;
    DayCounter days_;
    std::uint32_t burstDay_ = 0, lastBurstDay_ = 0, lastBlockDay_ = 0;
    int currentHour_ = 0;
    TimeOfDay lastTime_, lastBlockTime_;
    bool burstContinues_ = false, firstRecord_ = true, firstBlock_ = true;
    bool firstTrigger_ = true, periodicSinceTrigger_ = false, burstStartsShock_ = false;
    TimeOfDay lastTriggerTime_;
    std::vector<bool> fftBlockStartsShock_;
};

} // namespace

StepByStepRecording DecodeStepByStep(const std::vector<std::uint8_t>& bytes) {
    return StepByStep().Decode(bytes);
}

} // namespace joltscope::testing
