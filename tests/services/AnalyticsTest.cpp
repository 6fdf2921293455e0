/*
 * Checks how a key and a number become an event name with an optional value, using a recorder in
 * place of the analytics service. The fixture puts the recorder into the scene's services before
 * it adds the component and begins the scene. Tests then send an event and read it back through
 * Only, clearing the recorder between sends because Only expects exactly one event.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Scene.h"
#include "platform/services/AnalyticsRecorder.h"
#include "services/Analytics.h"

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.services().analytics = &recorder;
        analytics = scene.CreateObject("Analytics").AddComponent<Analytics>();
        scene.Begin();
    }
    AnalyticsRecorder::Event Only() const {
        EXPECT_EQ(recorder.events().size(), 1u);
        // A failed EXPECT lets the test run on, so an empty list gives a blank event here; back()
        // on an empty vector would be undefined.
        return recorder.events().empty() ? AnalyticsRecorder::Event{} : recorder.events().back();
    }
    Scene scene;
    AnalyticsRecorder recorder;
    Analytics* analytics = nullptr;
};

// A key sends its bare text, its text with the number joined on after a colon, or its text with
// the number as a separate value. For the bare form the number is -10, meaning no value; -9 is an
// ordinary number and arrives as "Difference:-9".
TEST_F(AnalyticsTest, ThreeFormsAndTheNoValueConvention) {
    struct Case {
        AnalKeys key;
        float n;
        AnalyticsRecorder::Event sent;
    };
    const Case cases[] = {
        {AnalKeys::TutorialEnded, -10, {"Tutorial Ended", std::nullopt}},
        {AnalKeys::LostGame, 4, {"Lost Game:4", std::nullopt}},
        {AnalKeys::WonMatch, 2.5f, {"Won Match:2.5", std::nullopt}},
        {AnalKeys::Difference, -1, {"Difference:-1", std::nullopt}},
        {AnalKeys::Difference, -9, {"Difference:-9", std::nullopt}},
        {AnalKeys::GotOutOn, -10, {"Got Out On", std::nullopt}},
        {AnalKeys::Feedback, 2, {"Feedback", 2.0f}},
        {AnalKeys::FirstGameLost, 0, {"First Game Lost", 0.0f}},
        {AnalKeys::MatchStartedAfterWinning, -1, {"Match Started After Win", -1.0f}},
        {AnalKeys::HighScore, 1234567, {"HighScore:1234567", std::nullopt}},
        {AnalKeys::ObjectiveLevel_20, -10, {"On Level 20", std::nullopt}},
        {AnalKeys::ObjectiveLevel_1, -10, {"On Level 1", std::nullopt}},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        analytics->SendEvent(c.key, c.n);
        EXPECT_EQ(Only(), c.sent) << c.sent.name;
    }
}

TEST_F(AnalyticsTest, AKeyWithoutTextSendsNothing) {
    // Both numbers are cast from outside the keys that have a text, one above and one below, and
    // neither may reach the recorder.
    analytics->SendEvent(static_cast<AnalKeys>(46), 1);
    analytics->SendEvent(static_cast<AnalKeys>(-1), -10);
    EXPECT_TRUE(recorder.events().empty());
}

TEST_F(AnalyticsTest, TeamEventsCarryTheNameInTheEvent) {
    analytics->SendTeamEvent("India");
    EXPECT_EQ(Only(), (AnalyticsRecorder::Event{"Selected Team:India", std::nullopt}));
    recorder.Clear();
    analytics->SendTeamUnlockedEvent("Sri Lanka");
    EXPECT_EQ(Only(), (AnalyticsRecorder::Event{"Unlocked Teams:Sri Lanka", std::nullopt}));
}

// Numbers keep at most seven significant digits and drop trailing zeros: 1/3 gives 0.3333333,
// while the eight digits of 12345678 are rounded and switch to an exponent.
TEST(AnalyticsNumbers, ShortGeneralFormOfAFloat) {
    const std::pair<float, const char*> cases[] = {{3, "3"},
                                                   {2.5f, "2.5"},
                                                   {-1, "-1"},
                                                   {0, "0"},
                                                   {0.1f, "0.1"},
                                                   {1.0f / 3, "0.3333333"},
                                                   {12345678, "1.234568e+07"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(Analytics::FormatNumber(n), text);
}

TEST(AnalyticsNoService, SendingWithoutAServiceIsHarmless) {
    Scene scene;
    Analytics* analytics = scene.CreateObject("Analytics").AddComponent<Analytics>();
    // The services hold no analytics here, so the send has nowhere to go, yet the component must
    // still register itself as the instance.
    scene.Begin();
    analytics->SendEvent(AnalKeys::LostGame, 1);
    EXPECT_EQ(Analytics::instance, analytics);
}

}  // namespace
