/*
 * Covers two services that depend on a settable clock: a sink that appends analytics events to a
 * file, and a notifier that shows messages when they fall due. The sink tests write into a folder
 * made afresh for each test and read the file back as JSON. The notifier tests schedule messages,
 * move the clock by hand and call Update, since nothing is shown until Update runs in the
 * background state.
 */
#include <gtest/gtest.h>

#include "TestTemp.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/JsonlAnalyticsSink.h"
#include "platform/services/SettableClock.h"

namespace {

// parse throws on a line that is not valid JSON, which fails the test. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-analytics");
        // Clears what an interrupted run may have left, since the sink would append to it and the
        // line counts would be off.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    SettableClock clock{LocalTime::FromCivil(2026, 12, 22, 19, 5, 0)};
};

TEST_F(AnalyticsSinkTest, AppendsOneJsonLinePerEvent) {
    {
        JsonlAnalyticsSink sink((dir / "analytics.jsonl").string(), &clock);
        sink.DesignEvent("Lost Game:3", std::nullopt);
        clock.AdvanceSeconds(1);
        sink.DesignEvent("Feedback", 2.0f);
    }
    {
        // A second sink on the same file must add to it; the three lines counted below include the
        // two from the first.
        JsonlAnalyticsSink again((dir / "analytics.jsonl").string(), &clock);
        again.DesignEvent("Selected Team:Sri Lanka", std::nullopt);
    }
    const std::vector<nlohmann::json> lines = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              nlohmann::json::parse(R"({"time":"2026-12-22T19:05:00","name":"Lost Game:3","value":null})"));
    EXPECT_EQ(lines[1]["value"], 2.0);
    EXPECT_EQ(lines[1]["time"], "2026-12-22T19:05:01");
    EXPECT_EQ(lines[2]["name"], "Selected Team:Sri Lanka");
}

TEST_F(AnalyticsSinkTest, AnUnwritablePlaceStillFeedsTheRecorder) {
    AnalyticsRecorder recorder;
    // The folder "missing" is not created, so the file cannot be opened.
    JsonlAnalyticsSink sink((dir / "missing" / "analytics.jsonl").string(), &clock);
    sink.Attach(&recorder);
    // Capturing starts after the sink is built, so the one message expected must come while events
    // are being sent.
    testing::internal::CaptureStderr();
    sink.DesignEvent("Game Started", std::nullopt);
    sink.DesignEvent("Dive Spent", std::nullopt);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("analytics"), std::string::npos);
    // Reported once, not per event.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // The attached recorder gets both events although neither reached the file.
    ASSERT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(recorder.events()[1].name, "Dive Spent");
}

TEST_F(AnalyticsSinkTest, AnInvalidNameIsWrittenNotThrown) {
    JsonlAnalyticsSink sink((dir / "analytics.jsonl").string(), &clock);
    // The bytes 0xff and 0xfe are not valid UTF-8, and nlohmann::json throws by default when it
    // writes such text. The sink has to deal with that and still leave one line that parses.
    sink.DesignEvent(std::string("Selected Team:\xff\xfe"), std::nullopt);
    EXPECT_EQ(Lines(dir / "analytics.jsonl").size(), 1u);
}

TEST(DesktopNotifierTest, ShowsWhatIsDueOnlyInTheBackground) {
    SettableClock clock(LocalTime::FromCivil(2026, 12, 22, 19, 0, 0));
    DesktopNotifier notifier(&clock);
    notifier.ScheduleNotification(1, 120.5f, "Zintara", "Collect your Man of the Match award! :)");
    notifier.ScheduleNotification(2, 60, "Zintara", "New objectives");
    // The same id replaces the earlier entry, so two are pending, not three, and number 2 is now
    // due at 19:10:00 instead of 19:01:00.
    notifier.ScheduleNotification(2, 600, "Zintara", "New objectives");
    ASSERT_EQ(notifier.pending().size(), 2u);
    // Part seconds round up: 120.5 s becomes 121 s after 19:00:00.
    EXPECT_EQ(notifier.pending().at(1).due.ToText(), "2026-12-22T19:02:01");

    clock.AdvanceSeconds(200);
    // At 19:03:20 number 1 is overdue, but in the foreground it is not shown. It stays pending,
    // which is why the next Update in the background shows it.
    notifier.Update();
    EXPECT_EQ(notifier.shownCount(), 0);
    notifier.SetInBackground(true);
    notifier.Update();
    EXPECT_EQ(notifier.shownCount(), 1);
    EXPECT_EQ(notifier.pending().size(), 1u);
    notifier.CancelNotification(2);
    // Takes the clock to 19:20:00, well past the time number 2 was due, so the unchanged count
    // shows that the cancel worked.
    clock.AdvanceSeconds(1000);
    notifier.Update();
    EXPECT_EQ(notifier.shownCount(), 1);
}

TEST(DesktopNotifierTest, NonsenseDelaysAreDueAtOnce) {
    SettableClock clock;
    DesktopNotifier notifier(&clock);
    notifier.ScheduleNotification(1, -5, "a", "b");
    // NaN compares false with everything, so a test for a delay below zero would not catch it by
    // itself.
    notifier.ScheduleNotification(3, std::numeric_limits<float>::quiet_NaN(), "a", "b");
    EXPECT_EQ(notifier.pending().at(1).due, clock.Now());
    EXPECT_EQ(notifier.pending().at(3).due, clock.Now());
}

}  // namespace
