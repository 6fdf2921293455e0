/*
 * Loads level-adaptation values into the controller of a built match, then checks both the fields
 * and what was printed to stderr. One test reads the data directory already in force, the other a
 * temporary one holding mostly unusable values. Fields given values beforehand show whether the
 * load wrote them or left them alone.
 */
#include <gtest/gtest.h>

#include "TestTemp.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/LevelAdaptation.h"
#include "core/MatchHarness.h"
#include "platform/runtime/DataFile.h"

namespace {

TEST(LevelAdaptationTest, TheShippedFileReadsCleanlyWithTheSceneValues) {
    MatchHarness h;
    h.Build();
    // 9 is neither expected value, so the 0.4 and 5 below can only come from the load.
    h.gst->thresholdBadLevel = 9;
    h.gst->powerShotThreshold = 9;
    ::testing::internal::CaptureStderr();
    LevelAdaptation::LoadInto(*h.gst);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FLOAT_EQ(h.gst->thresholdBadLevel, 0.4f);
    EXPECT_FLOAT_EQ(h.gst->thresholdMediumLevel, 0.2f);
    EXPECT_EQ(h.gst->currentSlopeNo, 0);
    EXPECT_EQ(h.gst->currentMaxNo, 0);
    EXPECT_EQ(h.gst->powerShotThreshold, 5);
}

// An index past the three-rung ladders or a power shot for no perfect run would break the level
// climb; each is named and the controller keeps its own value.
TEST(LevelAdaptationTest, UnusableValuesKeepTheControllersOwnAndAreNamed) {
    const std::filesystem::path dir = TestTempPath("zintara-adaptation");
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // loaded.
    std::ofstream(dir / "stress.json")
        << R"({"adaptation": {"thresholdBadLevel": 0.6, "thresholdMediumLevel": "low",
        "currentSlopeNo": 3, "currentMaxNo": -1, "powerShotThreshold": 0, "slope": 2}, "rows": []})";
    MatchHarness h;
    h.Build();
    // These differ from the file's 3, -1 and 0, so a rejected value that got through would show.
    h.gst->currentSlopeNo = 1;
    h.gst->currentMaxNo = 2;
    h.gst->powerShotThreshold = 3;
    DataFile::SetDirectory(dir.string());
    ::testing::internal::CaptureStderr();
    LevelAdaptation::LoadInto(*h.gst);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The setting outlives this test, so it is changed before the directory it names is deleted.
    DataFile::SetDirectory("");
    std::filesystem::remove_all(dir);

    EXPECT_FLOAT_EQ(h.gst->thresholdBadLevel, 0.6f) << "a good value is still read";
    EXPECT_FLOAT_EQ(h.gst->thresholdMediumLevel, 0.2f);
    EXPECT_EQ(h.gst->currentSlopeNo, 1);
    EXPECT_EQ(h.gst->currentMaxNo, 2);
    EXPECT_EQ(h.gst->powerShotThreshold, 3);
    // The closing quote makes each key match whole; "slope" is reported though it sets no field
    // checked here.
    for (const char* key : {"adaptation.thresholdMediumLevel", "adaptation.currentSlopeNo",
                            "adaptation.currentMaxNo", "adaptation.powerShotThreshold", "adaptation.slope"}) {
        EXPECT_NE(said.find(std::string("\"") + key + "\""), std::string::npos) << key << ": " << said;
    }
}

}  // namespace
