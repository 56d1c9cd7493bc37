#include <gtest/gtest.h>

#include "core/display/instant.h"
#include "core/recordings/file_design.h"
#include "core/shocks_view/shock_chart_span.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

double Instant(std::uint64_t milliseconds) {
    return InstantOfMilliseconds(milliseconds);
}

// The chart draws a burst's samples a millisecond apart from its whole second: a burst of one
// block of 512 samples at 10:15:30 spans 10:15:30.000 to 10:15:30.512.
TEST(ShockEventChartSpan, FromTheFirstBurstsSecondToTheEndOfItsLastBurstAsDrawn) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({10, 15, 29});
    for (int i = 0; i < 512; ++i) {
        builder.Trigger({10, 15, 30}, 0.0, 0.0, 3.0);
    }
    builder.Periodic({10, 15, 31});
    FileDesign recording;
    ASSERT_TRUE(recording.OpenFile(builder.WriteTo(dir / "one.BIN")));
    ASSERT_EQ(recording.GetBursts().size(), 1U);

    ShockEvent event;
    event.firstBurst = 0;
    event.burstCount = 1;
    event.startTime = {10, 15, 30};
    const AxisRange span = ShockEventChartSpan(recording, event);
    EXPECT_DOUBLE_EQ(span.lower, Instant(MillisecondsOfDay(10, 15, 30)));
    EXPECT_DOUBLE_EQ(span.upper, Instant(MillisecondsOfDay(10, 15, 30, 512)));

    // On the second day of a recording the span lies a day later.
    event.startDay = 1;
    EXPECT_DOUBLE_EQ(ShockEventChartSpan(recording, event).lower,
                     1.0 + Instant(MillisecondsOfDay(10, 15, 30)));
}

TEST(WithShockMargin, HalfTheSpanOnEitherSideAndNeverLessThanTheMinimum) {
    EXPECT_EQ(WithShockMargin({10.0, 14.0}, 1.0), (AxisRange{8.0, 16.0}));
    EXPECT_EQ(WithShockMargin({10.0, 10.5}, 1.0), (AxisRange{9.0, 11.5}));
}

} // namespace
} // namespace joltscope
