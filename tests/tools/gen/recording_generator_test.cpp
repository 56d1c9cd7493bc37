/*
 * Tests the recording generator from the bytes it produces. It checks that output is deterministic
 * for a seed, and that every length unit gives a header followed by whole sample records with
 * valid kinds and times. It also covers the byte-size target, bursts spanning several stamps,
 * midnight crossing, the ±16 g limit, GBK header texts, and failures that leave files alone.
 * Byte-level facts come from ScanRecording, header fields from DecodeRecordingHeader, and exact
 * shocks are checked against FindShockEvents on the written file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numbers>
#include <span>

#include "core/common/code_page.h"
#include "core/recordings/file_design.h"
#include "core/recordings/recording_header.h"
#include "core/shocks/shock_events.h"
#include "gen/recording_generator.h"
#include "recording_scan.h"
#include "support/temp_dir.h"

namespace joltscope::gen {
namespace {

using joltscope::testing::TempDir;
using testing::RecordingScan;
using testing::ScanRecording;

// A generation failure is a non-fatal expectation and the bytes are returned anyway; the summary
// is copied out only when a pointer is given.
std::vector<std::uint8_t> Generate(const RecordingOptions& options,
                                   RecordingSummary* summary = nullptr) {
    std::vector<std::uint8_t> bytes;
    const GenerationResult result = GenerateRecording(options, bytes);
    EXPECT_TRUE(result.ok()) << result.error;
    if (summary)
        *summary = result.summary;
    return bytes;
}

RecordingOptions Options(LengthUnit unit, std::uint64_t amount) {
    RecordingOptions options;
    options.length = {unit, amount};
    return options;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The bytes must hold at least kHeaderSize bytes for first<kHeaderSize>(); a header that fails to
// decode yields a default RecordingHeader, so the following checks fail instead of crashing.
RecordingHeader DecodeHeader(const std::vector<std::uint8_t>& bytes) {
    const auto header = DecodeRecordingHeader(std::span(bytes).first<kHeaderSize>());
    EXPECT_TRUE(header.has_value());
    return header.value_or(RecordingHeader{});
}

// Same options give identical bytes in memory and in the written file, while changing only the
// seed changes the output.
TEST(GenerateRecording, SameOptionsGiveTheSameBytesInMemoryAndOnDisk) {
    RecordingOptions options = Options(LengthUnit::Seconds, 300);
    options.shocks = 3;
    const auto bytes = Generate(options);
    EXPECT_EQ(Generate(options), bytes);

    TempDir dir;
    ASSERT_TRUE(WriteRecording(options, dir / "a.BIN").ok());
    EXPECT_EQ(ReadFile(dir / "a.BIN"), bytes);

    options.seed = 2;
    EXPECT_NE(Generate(options), bytes);
}

struct LengthCase {
    const char* name;
    RecordingOptions options;
    std::uint64_t expectedTriggerSamples; // 0: not fixed by the options
    std::uint64_t expectedShocks;
};

RecordingOptions WithShocks(RecordingOptions options, std::uint32_t shocks) {
    options.shocks = shocks;
    return options;
}

RecordingOptions WithInterval(RecordingOptions options, std::uint32_t interval) {
    options.intervalSeconds = interval;
    return options;
}

TEST(GenerateRecording, EveryWayOfChoosingTheLengthGivesAWellFormedRecording) {
    const LengthCase cases[] = {
        {"duration", WithShocks(Options(LengthUnit::Seconds, 3 * 3600), 40), 0, 40},
        {"duration, interval 7 s", WithInterval(Options(LengthUnit::Seconds, 1000), 7), 0, 8},
        {"trigger samples", Options(LengthUnit::TriggerSamples, 50'000), 50'000, 10},
        {"trigger samples and shocks", WithShocks(Options(LengthUnit::TriggerSamples, 25'000), 7),
         25'000, 7},
        {"one trigger sample", Options(LengthUnit::TriggerSamples, 1), 1, 1},
        {"size", Options(LengthUnit::Bytes, 600'000), 0, 0},
        {"size, interval 7 s", WithInterval(Options(LengthUnit::Bytes, 300'000), 7), 0, 0},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSummary summary;
        const auto bytes = Generate(c.options, &summary);
        ASSERT_GT(bytes.size(), kHeaderSize);
        // After the header the file must consist of whole sample records only.
        EXPECT_EQ((bytes.size() - kHeaderSize) % kSampleRecordSize, 0U);

        const RecordingScan scan = ScanRecording(bytes);
        EXPECT_EQ(summary.bytes, bytes.size());
        EXPECT_EQ(summary.periodicSamples, scan.periodic);
        EXPECT_EQ(summary.triggerSamples, scan.trigger);
        EXPECT_TRUE(scan.kindsValid);
        EXPECT_TRUE(scan.timesValid);
        // Raw values are 256 per g, so 16 * 256 is the ±16 g range limit.
        EXPECT_LE(scan.largestRaw, 16 * 256);
        EXPECT_LE(scan.mostPerStamp, kTriggerRate) << "a second holds at most 3200 trigger samples";
        EXPECT_EQ(scan.timeGoesBack, 0);
        EXPECT_EQ(scan.midnightCrossings, 0);
        EXPECT_GT(scan.periodic, 0U);
        if (c.expectedTriggerSamples != 0) {
            EXPECT_EQ(scan.trigger, c.expectedTriggerSamples);
        }
        if (c.expectedShocks != 0) {
            EXPECT_EQ(summary.shocks, c.expectedShocks);
            EXPECT_EQ(scan.bursts.size(), c.expectedShocks) << "bursts are apart from each other";
        }

        const RecordingHeader header = DecodeHeader(bytes);
        EXPECT_EQ(header.deviceName, "JSR-000417");
        EXPECT_EQ(header.softwareVersion, "V2.13");
        EXPECT_FLOAT_EQ(header.triggerValue, 2.0F);
        EXPECT_FLOAT_EQ(header.triggerLowerLimit, 0.5F);
        EXPECT_EQ(header.goods, "Glassware");
        EXPECT_EQ(header.recordDate, (std::array<std::uint8_t, 3>{15, 6, 11}));
    }
}

TEST(GenerateRecording, SizeTargetIsMetToWithinOneRecord) {
    // The output must be the largest whole-record size not above the target, i.e. target - record
    // size < size ≤ target.
    for (const std::uint64_t target :
         {268ULL, 279ULL, 1'000ULL, 1'000'000ULL, 1'000'011ULL, 3'000'005ULL}) {
        SCOPED_TRACE(target);
        const auto bytes = Generate(Options(LengthUnit::Bytes, target));
        EXPECT_LE(bytes.size(), target);
        EXPECT_GT(bytes.size() + kSampleRecordSize, target);
    }
}

TEST(GenerateRecording, BurstsLongerThanOneThousandSamplesSpanSeveralTimeStamps) {
    RecordingOptions options = Options(LengthUnit::Seconds, 1200);
    options.shocks = 12;
    options.burstSamples = 8000;
    const RecordingScan scan = ScanRecording(Generate(options));
    ASSERT_EQ(scan.bursts.size(), 12U);
    for (const std::uint64_t burst : scan.bursts) {
        // Asked for 8000 samples per burst, each burst may vary between 6000 and 10000.
        EXPECT_GE(burst, 6000U);
        EXPECT_LE(burst, 10000U);
    }
    EXPECT_EQ(scan.mostPerStamp, kTriggerRate) << "a full second of a burst carries one stamp";
}

TEST(GenerateRecording, CrossesMidnightWhenAsked) {
    for (RecordingOptions options :
         {Options(LengthUnit::Seconds, 600), Options(LengthUnit::Bytes, 2'000'000)}) {
        options.crossMidnight = true;
        const auto bytes = Generate(options);
        const RecordingScan scan = ScanRecording(bytes);
        EXPECT_EQ(scan.midnightCrossings, 1);
        EXPECT_EQ(scan.timeGoesBack, 0);
        // Byte 1 of the first sample record is its hour, 23 here, so the recording starts in the
        // last hour before midnight.
        EXPECT_EQ(bytes[kHeaderSize + 1], 23) << "starts before midnight";
    }
}

TEST(GenerateRecording, PeaksStayWithinSixteenGUnlessAskedToExceed) {
    RecordingOptions options = Options(LengthUnit::Seconds, 1200);
    options.shocks = 10;
    const RecordingScan withinRange = ScanRecording(Generate(options));
    EXPECT_LE(withinRange.largestRaw, 16 * 256);
    // A peak above 3 * 256 raw, i.e. 3 g, stands clear of the 2 g trigger value in the header.
    EXPECT_GT(withinRange.largestRaw, 3 * 256) << "shocks stand well above the 2 g trigger";

    options.exceedRange = true;
    EXPECT_GT(ScanRecording(Generate(options)).largestRaw, 16 * 256);
}

TEST(GenerateRecording, ChineseTransportTextsAreStoredInGbk) {
    RecordingOptions options = Options(LengthUnit::Seconds, 60);
    UseChineseTexts(options);
    const RecordingHeader header = DecodeHeader(Generate(options));
    EXPECT_EQ(header.goods, "\xB2\xA3\xC1\xA7\xC6\xF7\xC3\xF3"); // 玻璃器皿 in GBK
    EXPECT_EQ(DecodeText(header.vehicleType, CodePage::Gbk), "厢式货车");
    EXPECT_EQ(header.deviceName, "JSR-000417");
}

// Five shocks do not fit in 10 s, so generation fails with OptionsNotMet before anything is
// written, and the existing file keeps its eight bytes.
TEST(WriteRecording, OptionsThatCannotBeMetLeaveAnExistingFileAlone) {
    TempDir dir;
    const auto path = dir / "keep.BIN";
    std::ofstream(path) << "precious";
    RecordingOptions options = Options(LengthUnit::Seconds, 10);
    options.shocks = 5;
    const GenerationResult result = WriteRecording(options, path);
    EXPECT_EQ(result.failure, GenerationFailure::OptionsNotMet);
    EXPECT_NE(result.error.find("do not fit"), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(path), (std::vector<std::uint8_t>{'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));

    // A path whose folder does not exist reports WriteFailed rather than OptionsNotMet.
    const GenerationResult noFolder =
        WriteRecording(Options(LengthUnit::Seconds, 10), dir / "missing" / "a.BIN");
    EXPECT_EQ(noFolder.failure, GenerationFailure::WriteFailed);
}

// Exact shocks come out as events of the given height, length and velocity change, on a
// quiet road; beyond ±16 g the recorder's range limits them, and a long one is cut into
// continued bursts.
TEST(GenerateRecording, ExactShocksGiveTheirEvents) {
    RecordingOptions options = Options(LengthUnit::Seconds, 30);
    options.exactShocks = {{5, 5, 10, 2}, {10.5, -20, 6, 0}, {15, 3, 400, 1}};
    TempDir dir;
    ASSERT_TRUE(WriteRecording(options, dir / "exact.BIN").ok());
    FileDesign design;
    ASSERT_TRUE(design.OpenFile(dir / "exact.BIN")) << design.LastError().describe();
    const std::vector<ShockEvent> events = FindShockEvents(design);
    ASSERT_EQ(events.size(), 3U);
    // A half-sine of height A g lasting T ms has area 2·A·T/1000/π g·s. For 5 g and 10 ms that is
    // 0.0318 g·s, times 9.80665 ≈ 0.312 m/s.
    const auto halfSineDeltaV = [](double heightG, double ms) {
        return 2 * heightG * ms / 1000 / std::numbers::pi * kStandardGravity;
    };

    EXPECT_EQ(events[0].startTime, (TimeOfDay{8, 0, 5}));
    EXPECT_EQ(events[0].sampleCount, 16U + 32U + 160U);
    EXPECT_NEAR(events[0].peak.z - events[0].restingLevel.z, 5.0, 0.15);
    EXPECT_NEAR(events[0].deltaV.z, halfSineDeltaV(5, 10), 0.002);
    EXPECT_NEAR(events[0].deltaV.x, 0.0, 1e-3) << "the road is quiet";
    EXPECT_FALSE(events[0].clipped);

    EXPECT_EQ(events[1].startTime, (TimeOfDay{8, 0, 10}));
    EXPECT_TRUE(events[1].clipped);
    // The -20 g shock on x is limited to -16 g, and the event is marked clipped.
    EXPECT_EQ(events[1].peak.x, -16.0);

    EXPECT_EQ(events[2].burstCount, 2U);
    // The last burst runs on at rest until the trigger samples fill whole blocks.
    EXPECT_EQ(design.GetTriggerSamples().size(), 2048U);
    // The trigger samples fill two 1024-sample blocks. The third event takes what the first
    // event's 208 samples (checked above) and 195 others leave.
    EXPECT_EQ(events[2].sampleCount, 2048U - 208U - 195U);
    EXPECT_NEAR(events[2].deltaV.y, halfSineDeltaV(3, 400), 0.005);
}

} // namespace
} // namespace joltscope::gen
