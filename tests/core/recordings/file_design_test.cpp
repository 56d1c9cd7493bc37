/*
 * Tests of how FileDesign opens recordings that RecordingBuilder writes into a temporary
 * directory. Periodic records fill the hour lists and get zero peak entries, while trigger samples
 * are decoded only in whole blocks of 512 and grouped into bursts with their own time rule.
 * Further tests cover hour changes, the 16 g limit, per-channel peak frequencies, reopening with
 * one object, and bursts past a fixed count. The rest cover read-only files, each rejection rule
 * with its record and byte position, and progress and cancellation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "core/recordings/file_design.h"
#include "support/recording_builder.h"
#include "support/temp_dir.h"

namespace joltscope {
namespace {

using testing::RecordingBuilder;
using testing::TempDir;

// Times are compared as unpadded h:m:s text so that a failing BurstTiming case prints the times it
// got.
std::string Text(TimeOfDay t) {
    return std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}

// Appends count trigger samples at one time with constant values.
RecordingBuilder& Triggers(RecordingBuilder& builder, int count, TimeOfDay time, double x = 0.5,
                           double y = -0.25, double z = 1.0) {
    // All samples share one time, so they fall into one run of equal seconds.
    for (int i = 0; i < count; ++i)
        builder.Trigger(time, x, y, z);
    return builder;
}

// EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning void;
// after a failed open the design is still returned and the test goes on.
FileDesign Open(const RecordingBuilder& builder, const TempDir& dir,
                const std::string& name = "r.BIN") {
    FileDesign design;
    const auto path = builder.WriteTo(dir / name);
    EXPECT_TRUE(design.OpenFile(path)) << design.LastError().describe();
    return design;
}

std::vector<TimeOfDay> BurstTimes(const FileDesign& design) {
    std::vector<TimeOfDay> times;
    for (const Burst& burst : design.GetBursts())
        times.push_back(burst.time);
    return times;
}

// Three periodic records in one hour: one list of three entries, no bursts, and one peak entry per
// record with all channels zero.
TEST(FileDesign, PeriodicSamplesOnlyFillTheHourListsAndZeroPeakEntries) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({8, 0, 0}, 20.0, -1.0, 1.0, -5, 40)
        .Periodic({8, 0, 1}, 0.0, 0.0, 1.0, 30, 60)
        .Periodic({8, 0, 2}, 0.0, 0.0, 1.0, 21, 55);
    const FileDesign design = Open(builder, dir);

    ASSERT_EQ(design.GetHourGroups().size(), 1U);
    ASSERT_EQ(design.GetHourGroups()[0].size(), 3U);
    const DataPoint& first = design.GetHourGroups()[0][0];
    EXPECT_EQ(first.x, 20.0F) << "periodic samples are neither filtered nor limited";
    EXPECT_EQ(first.temperature, -5);
    EXPECT_FALSE(first.HasBurst());
    EXPECT_TRUE(design.GetBursts().empty());
    ASSERT_EQ(design.GetPeakFrequencies().size(), 3U);
    for (const DataPoint& entry : design.GetPeakFrequencies())
        EXPECT_TRUE(entry.x == 0.0F && entry.y == 0.0F && entry.z == 0.0F);
    EXPECT_EQ(design.GetPeakFrequencies()[2].time, (TimeOfDay{8, 0, 2}));
    EXPECT_EQ(design.GetStartTime(), (TimeOfDay{8, 0, 0}));
    EXPECT_EQ(design.GetEndTime(), (TimeOfDay{8, 0, 2}));
    const Extremes& extremes = design.GetExtremes();
    // X, Y and Z keep their starting extremes (max -16, min 16) because only trigger samples set
    // them; temperature and humidity come from the periodic records: max 30 and 60, min -5 and 40.
    EXPECT_EQ(extremes.max, (ChannelValues{-16.0F, -16.0F, -16.0F, 30, 60}));
    EXPECT_EQ(extremes.min, (ChannelValues{16.0F, 16.0F, 16.0F, -5, 40}));
    EXPECT_FALSE(design.HasTriggerExtremes()) << "no trigger sample set the X, Y, Z extremes";
}

// 511 trigger samples are one short of a block, so nothing is decoded and start and end times stay
// at 0:0:0.
TEST(FileDesign, FewerThanOneBlockOfTriggerSamplesOpensEmpty) {
    TempDir dir;
    RecordingBuilder builder;
    const FileDesign design = Open(Triggers(builder, 511, {10, 0, 0}), dir);
    EXPECT_TRUE(design.GetHourGroups().empty());
    EXPECT_TRUE(design.GetBursts().empty());
    EXPECT_TRUE(design.GetPeakFrequencies().empty());
    EXPECT_TRUE(design.GetTriggerSamples().empty());
    EXPECT_EQ(design.GetStartTime(), (TimeOfDay{0, 0, 0}));
    EXPECT_EQ(design.GetEndTime(), (TimeOfDay{0, 0, 0}));
    EXPECT_EQ(design.GetExtremes().max.x, -16.0F);
    EXPECT_EQ(design.GetExtremes().max.temperature, 20) << "temperature counts every sample";
    EXPECT_FALSE(design.HasTriggerExtremes()) << "a part block sets no extremes";
}

// 1024 samples at one second are two blocks; the first burst takes 1000 samples and the other 24
// form a second burst at 10:0:1, marked as continuing the first.
TEST(FileDesign, ABurstIsCutAt1000SamplesAndContinuesInTheNextSecond) {
    TempDir dir;
    RecordingBuilder builder;
    const FileDesign design = Open(Triggers(builder, 1024, {10, 0, 0}), dir);

    ASSERT_EQ(design.GetBursts().size(), 2U);
    // Burst fields are time, index of its first trigger sample, sample count, and whether it
    // continues the burst before.
    EXPECT_EQ(design.GetBursts()[0], (Burst{{10, 0, 0}, 0, 1000}));
    EXPECT_EQ(design.GetBursts()[1], (Burst{{10, 0, 1}, 1000, 24, true}));
    ASSERT_EQ(design.GetHourGroups().size(), 1U);
    const HourGroup& hour = design.GetHourGroups()[0];
    ASSERT_EQ(hour.size(), 2U);
    EXPECT_EQ(hour[0].burst, 0U);
    EXPECT_EQ(hour[1].burst, 1U);
    EXPECT_EQ(hour[1].time, (TimeOfDay{10, 0, 1}));
    // The hour entry of a burst carries the values of that burst's first sample.
    EXPECT_EQ(hour[1].x, design.GetBurstSamples(1)[0].x);
    ASSERT_EQ(design.GetPeakFrequencies().size(), 2U);
    EXPECT_EQ(design.GetPeakFrequencies()[0].time, (TimeOfDay{10, 0, 0}));
    EXPECT_EQ(design.GetPeakFrequencies()[1].time, (TimeOfDay{10, 0, 1}));
    EXPECT_EQ(design.GetStartTime(), (TimeOfDay{10, 0, 0}));
    EXPECT_EQ(design.GetEndTime(), (TimeOfDay{10, 0, 1}));
}

// The times given to two one-block runs, and the burst times FileDesign should report for them.
struct BurstTimeCase {
    const char* name;
    TimeOfDay firstBurst;
    TimeOfDay secondBurst;
    std::vector<TimeOfDay> expected;
};

class BurstTiming : public ::testing::TestWithParam<BurstTimeCase> {};

// Two bursts of one block each, split by a periodic sample.
TEST_P(BurstTiming, FollowsTheTimeRule) {
    const BurstTimeCase& c = GetParam();
    TempDir dir;
    RecordingBuilder builder;
    Triggers(builder, 512, c.firstBurst);
    // A periodic record at the first run's time sits between the two runs, so the second run
    // starts its own burst.
    builder.Periodic(c.firstBurst);
    Triggers(builder, 512, c.secondBurst);
    const FileDesign design = Open(builder, dir);
    const auto times = BurstTimes(design);
    ASSERT_EQ(times.size(), c.expected.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(Text(times[i]), Text(c.expected[i])) << i;
}

// Equal times move the second burst one second on, 10:0:5 to 10:0:6; earlier or later times stay.
// At 23:59:59 the moved time is 24:0:0, not 0:0:0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BurstTiming,
    ::testing::Values(
        BurstTimeCase{
            "EqualTimeMovesOneSecondLater", {10, 0, 5}, {10, 0, 5}, {{10, 0, 5}, {10, 0, 6}}},
        BurstTimeCase{"EarlierTimeKeepsItsOwn", {10, 0, 5}, {10, 0, 2}, {{10, 0, 5}, {10, 0, 2}}},
        BurstTimeCase{"LaterTimeKeepsItsOwn", {10, 0, 5}, {10, 0, 9}, {{10, 0, 5}, {10, 0, 9}}},
        BurstTimeCase{
            "MidnightGivesHour24", {23, 59, 59}, {23, 59, 59}, {{23, 59, 59}, {24, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// 200 + 200 + 112 = 512 samples, exactly one block; a 2-second gap joins 10:0:0 and 10:0:2 into
// 400 samples, and the 3-second gap to 10:0:5 starts a burst at sample index 400.
TEST(FileDesign, SamplesMoreThanTwoSecondsApartStartANewBurst) {
    TempDir dir;
    RecordingBuilder builder;
    Triggers(builder, 200, {10, 0, 0});
    Triggers(builder, 200, {10, 0, 2}); // gap 2: same burst
    Triggers(builder, 112, {10, 0, 5}); // gap 3: new burst
    const FileDesign design = Open(builder, dir);
    ASSERT_EQ(design.GetBursts().size(), 2U);
    EXPECT_EQ(design.GetBursts()[0], (Burst{{10, 0, 0}, 0, 400}));
    EXPECT_EQ(design.GetBursts()[1], (Burst{{10, 0, 5}, 400, 112}));
}

// Hour 9 ends after one entry; 10:0:0 opens the second list, which also takes 10:0:1.
TEST(FileDesign, AnHourChangeStartsANewHourList) {
    TempDir dir;
    RecordingBuilder builder;
    builder.Periodic({9, 59, 59}).Periodic({10, 0, 0}).Periodic({10, 0, 1});
    const FileDesign design = Open(builder, dir);
    ASSERT_EQ(design.GetHourGroups().size(), 2U);
    EXPECT_EQ(design.GetHourGroups()[0].size(), 1U);
    EXPECT_EQ(design.GetHourGroups()[1].front().time, (TimeOfDay{10, 0, 0}));
    EXPECT_EQ(design.GetHourGroups()[1].size(), 2U);
}

// Only the first 512 of the 600 samples form a block, and runs one second apart join into one
// burst at 9:59:59, so a single entry in a single list results.
TEST(FileDesign, AnHourChangeWhileTheHourListIsEmptyStartsNoList) {
    TempDir dir;
    RecordingBuilder builder;
    Triggers(builder, 300, {9, 59, 59});
    Triggers(builder, 300, {10, 0, 0});
    const FileDesign design = Open(builder, dir);
    ASSERT_EQ(design.GetHourGroups().size(), 1U);
    EXPECT_EQ(design.GetHourGroups()[0].size(), 1U);
    EXPECT_EQ(design.GetStartTime(), (TimeOfDay{9, 59, 59}));
}

// A full block of constant 17.3, -20 and 3 g: filtered X and Y are held at +16 and -16, Z passes
// unchanged.
TEST(FileDesign, FilteredValuesAreLimitedTo16g) {
    TempDir dir;
    RecordingBuilder builder;
    const FileDesign design = Open(Triggers(builder, 512, {10, 0, 0}, 17.3, -20.0, 3.0), dir);
    for (const TriggerSample& sample : design.GetTriggerSamples()) {
        ASSERT_EQ(float{sample.x}, 16.0F);
        ASSERT_EQ(float{sample.y}, -16.0F);
    }
    const Extremes& extremes = design.GetExtremes();
    EXPECT_EQ(extremes.max.x, 16.0F);
    EXPECT_EQ(extremes.min.y, -16.0F);
    EXPECT_NEAR(extremes.max.z, 3.0F, 1e-5) << "a constant passes the filter unchanged";
    EXPECT_TRUE(design.HasTriggerExtremes());
}

// The sample index over 3200 is the sample time, so at 100 Hz one period is 32 samples and a
// 512-sample block holds 16 periods; Y and Z stay constant.
RecordingBuilder SineRecording(double frequency, TimeOfDay time, int blocks = 1) {
    RecordingBuilder builder;
    for (int i = 0; i < blocks * 512; ++i) {
        const double x = 4.0 * std::sin(2.0 * std::numbers::pi * frequency * i / 3200.0);
        builder.Trigger(time, x, 1.0, -0.5);
    }
    return builder;
}

TEST(FileDesign, ASineBlockGivesItsPeakFrequencyAndChannelsStaySeparate) {
    TempDir dir;
    const FileDesign design = Open(SineRecording(100.0, {10, 0, 0}), dir);
    ASSERT_EQ(design.GetPeakFrequencies().size(), 1U);
    const DataPoint& peak = design.GetPeakFrequencies()[0];
    EXPECT_EQ(peak.x, 100.0F);
    EXPECT_EQ(peak.y, 0.0F);
    EXPECT_EQ(peak.z, 0.0F);
    // The constant channels come out constant: nothing of X reaches them.
    for (const TriggerSample& sample : design.GetTriggerSamples()) {
        ASSERT_NEAR(sample.y, 1.0F, 1e-6);
        ASSERT_NEAR(sample.z, -0.5F, 1e-6);
    }
}

// Compares every result FileDesign gives, the header included.
void ExpectSameRecording(const FileDesign& a, const FileDesign& b) {
    EXPECT_EQ(a.GetHourGroups(), b.GetHourGroups());
    EXPECT_EQ(a.GetBursts(), b.GetBursts());
    EXPECT_TRUE(std::ranges::equal(a.GetTriggerSamples(), b.GetTriggerSamples()));
    EXPECT_EQ(a.GetPeakFrequencies(), b.GetPeakFrequencies());
    EXPECT_EQ(a.GetExtremes().min, b.GetExtremes().min);
    EXPECT_EQ(a.GetExtremes().max, b.GetExtremes().max);
    EXPECT_EQ(a.GetStartTime(), b.GetStartTime());
    EXPECT_EQ(a.GetEndTime(), b.GetEndTime());
    EXPECT_EQ(a.GetHeader(), b.GetHeader());
}

// The second open of reused follows a louder, longer file; matching a fresh object shows nothing
// of the first file is left.
TEST(FileDesign, AFileOpensTheSameAfterAnotherFile) {
    TempDir dir;
    const auto loud = SineRecording(300.0, {9, 0, 0}, 3).WriteTo(dir / "loud.BIN");
    const auto quiet = SineRecording(50.0, {11, 0, 0}, 2).WriteTo(dir / "quiet.BIN");
    FileDesign reused;
    ASSERT_TRUE(reused.OpenFile(loud));
    ASSERT_TRUE(reused.OpenFile(quiet));
    FileDesign fresh;
    ASSERT_TRUE(fresh.OpenFile(quiet));
    ExpectSameRecording(reused, fresh);
}

// More bursts than the original fixed capacity of 17,280: hour-list entries refer to bursts
// by index, so every reference stays right however far the list grows.
TEST(FileDesign, AnyNumberOfBurstsIsReferencedRight) {
    TempDir dir;
    RecordingBuilder builder;
    // 34 * 512 = 17408 samples, exactly 34 blocks, so all are decoded; 3 seconds apart is over the
    // 2-second gap, so each sample is a burst.
    constexpr int kBursts = 34 * 512; // one-sample bursts three seconds apart
    for (int i = 0; i < kBursts; ++i) {
        // From 3600 (01:00:00) to 3600 + 3 * 17407 = 55821 (15:30:21), so the recording stays
        // within one day.
        const int seconds = 3600 + 3 * i;
        builder.Trigger({static_cast<std::uint8_t>(seconds / 3600),
                         static_cast<std::uint8_t>(seconds / 60 % 60),
                         static_cast<std::uint8_t>(seconds % 60)},
                        (i % 100) / 16.0, 0.0, 1.0);
    }
    const FileDesign design = Open(builder, dir);
    ASSERT_EQ(design.GetBursts().size(), static_cast<std::size_t>(kBursts));
    std::size_t entries = 0;
    for (const HourGroup& hour : design.GetHourGroups()) {
        for (const DataPoint& entry : hour) {
            ASSERT_TRUE(entry.HasBurst());
            // Entries read in list order must point at bursts 0, 1, 2 and so on, with no index
            // skipped or reused.
            ASSERT_EQ(entry.burst, entries);
            const Burst& burst = design.GetBursts()[entry.burst];
            ASSERT_EQ(burst.time, entry.time);
            // The expected point copies the entry's values but sets its burst to kNoBurst, since
            // the converted sample carries no burst index.
            ASSERT_EQ(ToDataPoint(burst.time, design.GetBurstSamples(entry.burst)[0]),
                      (DataPoint{entry.time, entry.x, entry.y, entry.z, entry.temperature,
                                 entry.humidity, kNoBurst}));
            ++entries;
        }
    }
    EXPECT_EQ(entries, static_cast<std::size_t>(kBursts));
}

// Marks a file immutable for as long as it lives, where the file system allows, so that
// not even the superuser can open it for writing.
class Immutable {
public:
    // The flag is set for the object's lifetime and cleared again by the destructor.
    explicit Immutable(const std::filesystem::path& path)
        : path_(path) {
        Set(true);
    }
    ~Immutable() { Set(false); }

private:
    // A failure to open the file or to get or set the flags is ignored, leaving the file as it
    // was.
    void Set(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Only the immutable bit changes; the file's other flags are written back as read.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }
    std::filesystem::path path_;
};

TEST(FileDesign, OpensAFileThatCannotBeWritten) {
    TempDir dir;
    const auto path = RecordingBuilder().Periodic({10, 0, 0}).WriteTo(dir / "locked.BIN");
    // Owner read is the only permission left, before the immutable flag is tried.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const Immutable immutable(path);
    // The write probe only decides whether to log; when root can still open the file for writing,
    // the flag did not take.
    const int writable = ::open(path.c_str(), O_RDWR);
    if (writable >= 0)
        ::close(writable);
    if (writable >= 0 && ::geteuid() == 0)
        GTEST_LOG_(INFO) << "the file system keeps no immutable flag; read-only by mode only";
    FileDesign design;
    EXPECT_TRUE(design.OpenFile(path)) << design.LastError().describe();
    EXPECT_EQ(design.GetHourGroups().size(), 1U);
}

// A file that must fail, the rule it breaks, and the record number and byte offset the error must
// give.
struct RejectionCase {
    const char* name;
    RecordingBuilder builder;
    OpenRule rule;
    std::uint64_t recordNumber;
    std::uint64_t byteOffset;
};

// A valid start to which each case appends one bad piece.
RecordingBuilder TwoGoodRecords() {
    RecordingBuilder builder;
    builder.Periodic({10, 0, 0}).Trigger({10, 0, 0}, 1.0, 1.0, 1.0);
    return builder;
}

class Rejection : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(Rejection, NamesTheRuleAndWhere) {
    const RejectionCase& c = GetParam();
    TempDir dir;
    const auto path = c.builder.WriteTo(dir / "bad.BIN");
    FileDesign design;
    EXPECT_FALSE(design.OpenFile(path));
    const OpenError& error = design.LastError();
    EXPECT_EQ(error.rule, c.rule) << error.describe();
    EXPECT_EQ(error.recordNumber, c.recordNumber);
    EXPECT_EQ(error.byteOffset, c.byteOffset);
    EXPECT_FALSE(error.describe().empty());
}

// Header-level failures give record 0; time errors point at the hour, minute and second bytes,
// one, two and three past the offset of the KindTwo record.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rejection,
    ::testing::Values(
        RejectionCase{"HeaderOnly", RecordingBuilder(), OpenRule::TooShort, 0, 0},
        RejectionCase{"PartialRecord", TwoGoodRecords().RawBytes({1, 2, 3, 4, 5}),
                      OpenRule::BadRecordArea, 0, 256 + 24},
        RejectionCase{
            "WrongVersion",
            TwoGoodRecords().HeaderBytes(header_field::kFormatVersionOffset, "XD2015012502"),
            OpenRule::WrongFormatVersion, 0, 4},
        RejectionCase{"KindTwo",
                      TwoGoodRecords().Sample(static_cast<SampleKind>(2), {10, 0, 1}, 0, 0, 0),
                      OpenRule::UnknownKind, 3, 256 + 24},
        RejectionCase{"Hour24", TwoGoodRecords().Periodic({24, 0, 0}).Periodic({10, 0, 2}),
                      OpenRule::TimeOutOfRange, 3, 256 + 24 + 1},
        RejectionCase{"Minute60", TwoGoodRecords().Trigger({10, 60, 0}, 0, 0, 0),
                      OpenRule::TimeOutOfRange, 3, 256 + 24 + 2},
        RejectionCase{"Second60", TwoGoodRecords().Trigger({10, 0, 60}, 0, 0, 0),
                      OpenRule::TimeOutOfRange, 3, 256 + 24 + 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing path and a directory both fail with CannotOpen.
TEST(FileDesign, RejectsWhatIsNoFile) {
    TempDir dir;
    FileDesign design;
    EXPECT_FALSE(design.OpenFile(dir / "missing.BIN"));
    EXPECT_EQ(design.LastError().rule, OpenRule::CannotOpen);
    EXPECT_FALSE(design.OpenFile(dir.path()));
    EXPECT_EQ(design.LastError().rule, OpenRule::CannotOpen);
}

// 2048 samples are four blocks; the done counts must never fall, and the last report gives the
// file size as both done and total.
TEST(FileDesign, ReportsProgressAndStopsWhenCancelled) {
    TempDir dir;
    RecordingBuilder builder;
    const auto path = Triggers(builder, 2048, {10, 0, 0}).WriteTo(dir / "r.BIN");
    const auto size = std::filesystem::file_size(path);
    FileDesign design;
    std::uint64_t lastDone = 0;
    std::uint64_t lastTotal = 0;
    ASSERT_TRUE(design.OpenFile(path, [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        lastTotal = total;
    }));
    EXPECT_EQ(lastDone, size);
    EXPECT_EQ(lastTotal, size);

    // The flag is already set before OpenFile starts, and no progress callback is passed.
    const std::atomic<bool> cancel = true;
    EXPECT_FALSE(design.OpenFile(path, {}, &cancel));
    EXPECT_EQ(design.LastError().rule, OpenRule::Cancelled);
}

} // namespace
} // namespace joltscope
