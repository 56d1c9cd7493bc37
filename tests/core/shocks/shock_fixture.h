// Small recordings with shocks of known shape, written as files and opened as the program
// opens them.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "core/recordings/file_design.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope::testing {

inline constexpr double kRestZ = 1.0; // g: the sensor lies level

// A half sine of heightG over pulseSamples along axis (0 X, 1 Y, 2 Z), after leadSamples at
// rest and followed by rest up to totalSamples, all stamped `time`. Samples are taken in the
// middle of their interval, so they sum to the half sine's area.
inline RecordingBuilder& HalfSineBurst(RecordingBuilder& builder, TimeOfDay time, double heightG,
                                       int pulseSamples, int axis, int totalSamples,
                                       int leadSamples = 16) {
    for (int i = 0; i < totalSamples; ++i) {
        double pulse = 0;
        if (i >= leadSamples && i < leadSamples + pulseSamples)
            pulse = heightG * std::sin(std::numbers::pi * (i - leadSamples + 0.5) / pulseSamples);
        builder.Trigger(time, axis == 0 ? pulse : 0, axis == 1 ? pulse : 0,
                        kRestZ + (axis == 2 ? pulse : 0));
    }
    return builder;
}

// The velocity change of a half sine, m/s: 2·A·T/π·g.
inline double HalfSineDeltaV(double heightG, int pulseSamples) {
    return 2 * heightG * (pulseSamples / 3200.0) / std::numbers::pi * 9.80665;
}

inline FileDesign OpenRecording(const RecordingBuilder& builder, const TempDir& dir) {
    FileDesign design;
    const auto path = builder.WriteTo(dir / "shocks.BIN");
    EXPECT_TRUE(design.OpenFile(path)) << design.LastError().describe();
    return design;
}

} // namespace joltscope::testing
