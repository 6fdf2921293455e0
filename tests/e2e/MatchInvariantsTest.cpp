#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "app/MatchInvariants.h"
#include "core/GST.h"
#include "field/FielderControl.h"
#include "field/PlaceFielders.h"
#include "levels/LevelGenerator.h"
#include "platform/runtime/GameObject.h"

namespace {

Batsman& Runner(SceneHarness& h, const char* tag) {
    return *h.scene.FindWithTag(tag)->GetComponent<Batsman>();
}

// Every broken rule found while the built-in player plays on for at most `seconds` of game time;
// `atDelivery` runs in the frame a ball is bowled, before the rules look at it.
std::vector<std::string> PlayAndCheck(SceneHarness& h, MatchInvariants& rules, double seconds,
                                      const std::function<void()>& atDelivery = nullptr) {
    std::vector<std::string> broken;
    size_t balls = 0;
    h.RunUntil(
        [&] {
            const LevelGenerator* levels = LevelGenerator::instance;
            if (atDelivery && levels->runsTaken.size() > balls) atDelivery();
            balls = levels->runsTaken.size();
            for (std::string& b : rules.CheckFrame()) broken.push_back(std::move(b));
            return !broken.empty();
        },
        seconds);
    return broken;
}

// Each rule, broken on purpose in a real match, is reported in a line that says which and where.
TEST(MatchInvariants, EachBrokenRuleIsNamedWithItsOverAndBall) {
    const struct {
        const char* what;
        std::function<void(SceneHarness&)> breakIt;
        const char* says;
    } cases[] = {
        {"one runner turned alone",
         [](SceneHarness& h) { Runner(h, "Batsman2").strikerEnd = Runner(h, "Batsman1").strikerEnd; },
         "bowled with both runners at the"},
        {"runs that no over booked", [](SceneHarness&) { GST::instance->UpdateScore(3); },
         "score 3 at the delivery"},
        {"a top score below the score", [](SceneHarness& h) { h.prefs.SetInt("highscore", -1); },
         "\"highscore\" -1 below the score"},
    };
    for (const auto& c : cases) {
        SceneHarness h(3, true);
        MatchInvariants rules(h.scene);
        bool broke = false;
        const std::vector<std::string> found = PlayAndCheck(h, rules, 120, [&] {
            if (!broke) c.breakIt(h);
            broke = true;
        });
        ASSERT_FALSE(found.empty()) << c.what << ": nothing was reported";
        EXPECT_NE(found.front().find(c.says), std::string::npos) << c.what << ": " << found.front();
        EXPECT_EQ(found.front().rfind("over 1 (game 1, ball 1): ", 0), 0u) << c.what << ": " << found.front();
    }
}

// A plan that does not sum to the target and the extra runs it was drawn with is caught as the over
// begins.
TEST(MatchInvariants, APlanThatDoesNotAddUpIsCaughtAsTheOverBegins) {
    SceneHarness h(3, true);
    ASSERT_TRUE(h.RunUntil([] { return GST::instance->CurrentState() == GST::GAME_LEVEL; }, 30));
    LevelGenerator& levels = *LevelGenerator::instance;
    levels.runs.front() = levels.runs.front() >= 4 ? 1.0f : levels.runs.front() + 1;
    MatchInvariants rules(h.scene);
    const std::vector<std::string> found = rules.CheckFrame();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found.front().find("summing to"), std::string::npos) << found.front();
}

// A match that stops moving in play is stuck; a player who leaves the level screen waiting for half an
// hour is not.
TEST(MatchInvariants, AnOverStandingStillInPlayIsStuckButALevelScreenMayWait) {
    {
        SceneHarness h(3, false);
        MatchInvariants rules(h.scene);
        EXPECT_EQ(PlayAndCheck(h, rules, 1800), std::vector<std::string>{});
        EXPECT_EQ(GST::instance->CurrentState(), GST::GAME_LEVEL) << "nobody started the over";
    }
    SceneHarness h(3, true);
    MatchInvariants rules(h.scene);
    // The field leaves as the ball is bowled: nobody fetches it, and its play never ends.
    const std::vector<std::string> found =
        PlayAndCheck(h, rules, 2 * MatchInvariants::MAX_OVER_GAME_SECONDS, [&h] {
            for (IFielder* f : h.scene.FindComponent<PlaceFielders>()->AllFielders()) {
                if (auto* c = dynamic_cast<FielderControl*>(f)) c->gameObject().SetActive(false);
            }
        });
    ASSERT_FALSE(found.empty()) << "an over nobody fields never ends";
    EXPECT_NE(found.front().find("has not ended after 600 s of play"), std::string::npos) << found.front();
}

}  // namespace
