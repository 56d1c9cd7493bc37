// What the charts draw of one recording: the acceleration waves of every entry in list order
// and the peak frequencies with the spectrum chart's value range.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/display/view_geometry.h"
#include "core/display/wave_trace.h"
#include "core/recordings/data_point.h"
#include "core/recordings/recording_days.h"

namespace joltscope {

class FileDesign;

// Every periodic entry at its whole second and every burst sample k (at most 1000) at its
// burst's second plus k milliseconds, each on its day (ChartMilliseconds). Builds the pyramids
// too: run it off the UI thread. The trace reads the burst samples where the recording keeps
// them: the recording must outlive it.
WaveTrace BuildWaveTrace(const FileDesign& recording);

// Peak frequencies as the spectrum chart shows them: entries with a frequency of 800 Hz or
// more in any channel are left out whole. The value range runs from -2 to twice the largest
// frequency drawn in any of the three channels (-1 when nothing is drawn), so every drawn
// peak lies inside the view.
struct SpectrumPoints {
    std::vector<std::uint64_t> milliseconds; // on the chart (ChartMilliseconds)
    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> z;
    AxisRange valueRange;
};

inline constexpr float kSpectrumDrawingLimit = 800.0F; // Hz

// `days` are those of the entries (FileDesign::GetPeakFrequencyDays()).
SpectrumPoints SelectSpectrumPoints(std::span<const DataPoint> peakFrequencies,
                                    const EntryDays& days = {});

// Milliseconds of the day of an entry's time; hour 24 gives the end of the day.
std::uint32_t MillisecondsOf(TimeOfDay time, int millisecond = 0);

// The position of an entry's time on the charts' time axes, in milliseconds from the first
// midnight of the recording: its time of day on its day, so the charts run on over midnight.
std::uint64_t ChartMilliseconds(TimeOfDay time, std::uint32_t day, int millisecond = 0);

// The charts' full time range of a recording, as instants: from its earliest entry to the end
// of its latest entry's second, each on its day.
AxisRange RecordingTimeRange(const FileDesign& recording);

} // namespace joltscope
