/*
 * Checks how Bowl picks a fielder for a shot, sets the flight and return times, refuses a second
 * ball and aims an overthrow. Fake fielders with known spots and settable return times fill the
 * lists of PlaceFielders, so a result can be traced to one object. A typical case sets a run range
 * on the bowler, calls bowl, then reads the chosen fielder and the times straight from Bowl's
 * members. Cases that bowl repeatedly call Over in between, because a ball still in play blocks
 * the next one.
 */
#include "field/Bowl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FieldTestScene.h"
#include "field/IFielder.h"
#include "field/PlaceFielders.h"

namespace {

// A fielder that stands where he is told and says how long his throw takes.
struct FakeFielder : IFielder {
    Vector3 place{};
    float returnTime = 1;
    bool askedFarthest = false;
    int chases = 0;
    Vector3 chasedTo{};
    // The returned point ignores the flag, so the flag is recorded: that record is the only way a
    // test can tell which side of the patrol was asked for.
    Vector3 getRandomPointAround(bool farthest, bool) override {
        askedFarthest = farthest;
        return place + Vector3{0.5f, 0, 0.5f};
    }
    void ChaseBall(Vector3 target, float, bool) override {
        ++chases;
        chasedTo = target;
    }
    float GetReturnTime(Vector3) const override { return returnTime; }
    void SetRadius(float) override {}
    void MakeStar() override {}
    void StopChasing() override {}
    void SetPosition(Vector3 p) override { place = p; }
};

class BowlScene : public ::testing::Test {
protected:
    FieldTestScene f;
    Bowl* bowl = nullptr;
    PlaceFielders* field = nullptr;
    std::vector<std::unique_ptr<FakeFielder>> fielders;

    void SetUp() override {
        bowl = f.scene.CreateObject("Bowler", nullptr, "Bowler").AddComponent<Bowl>();
        // The flight and return bounds these cases are written against (the game's come from its data).
        bowl->minTime = 1;
        bowl->maxTime = 3;
        bowl->minGoToFielderTime = 1.5f;
        bowl->minThrowBackTime = 0.5f;
        field = f.scene.CreateObject("FieldList", nullptr, "FieldList").AddComponent<PlaceFielders>();
        Add(field->upperLeftFielderList, {-6, 0, 6});
        Add(field->upperRightFielderList, {6, 0, 6});
        Add(field->bottomLeftFielderList, {-6, 0, -6});
        Add(field->bottomRightFielderList, {6, 0, -6});
        Add(field->centerFielderList, {0, 0, 3});
        f.scene.Begin();
        f.scene.Step(1.0f / FRAME_RATE);
    }
    FakeFielder* Add(std::vector<IFielder*>& list, Vector3 at) {
        fielders.push_back(std::make_unique<FakeFielder>());
        // The fixture owns the fakes while the lists hold raw pointers. Holding them by unique_ptr
        // keeps those addresses valid when the vector grows.
        fielders.back()->place = at;
        list.push_back(fielders.back().get());
        return fielders.back().get();
    }
    // Index 4 is the fifth Add in SetUp, so changing the order there silently changes which
    // fielder this returns.
    FakeFielder* Center() const { return fielders[4].get(); }
    void Over() { bowl->resetBatsmen(false); }
};

TEST_F(BowlScene, ShotValueChoosesTheFielderGroup) {
    struct Case {
        Vector2 range;
        bool centre;
    } cases[] = {{{1.0f, 2.5f}, true}, {{3.0f, 4.0f}, false}};
    for (const Case& c : cases) {
        // The pick within the range is repeated 40 times, so a value that only sometimes lands in
        // the wrong group is likely to show up.
        for (int i = 0; i < 40; ++i) {
            bowl->oneRunBall = c.range;
            ASSERT_TRUE(bowl->bowl(1, 2));
            EXPECT_EQ(bowl->p == Center(), c.centre) << c.range.x << ".." << c.range.y;
            Over();
        }
    }
}

TEST_F(BowlScene, ALongShotGoesToTheFarSideOfThePatrol) {
    bowl->fourRunBall = {5.0f, 6.0f};
    ASSERT_TRUE(bowl->bowl(4, 2));
    // The cast holds because each fielder in the lists was made by Add as a FakeFielder.
    auto* chosen = static_cast<FakeFielder*>(bowl->p);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->askedFarthest);
    EXPECT_EQ(chosen->chases, 1);
    EXPECT_EQ(bowl->lastPlayerPosition, chosen->chasedTo);
}

TEST_F(BowlScene, TheShortBallRuleGivesTheFlightAndReturnItsOwnTimes) {
    for (auto& fielder : fielders) fielder->returnTime = 2.5f;
    bowl->twoRunBall = {3.0f, 3.0f};  // 3 - 2.5 leaves 0.5 s of flight, below minTime
    ASSERT_TRUE(bowl->bowl(2, 2));
    EXPECT_FLOAT_EQ(bowl->finalPosTime, bowl->minGoToFielderTime);
    EXPECT_FLOAT_EQ(bowl->throwBackTime, bowl->minThrowBackTime);
    Over();
    for (auto& fielder : fielders) fielder->returnTime = 0.5f;
    // 9 - 0.5 leaves 8.5 s of flight, which is cut to the 3 s of maxTime.
    bowl->twoRunBall = {9.0f, 9.0f};  // longer than maxTime
    ASSERT_TRUE(bowl->bowl(2, 2));
    EXPECT_FLOAT_EQ(bowl->finalPosTime, bowl->maxTime);
}

TEST_F(BowlScene, BowlingAgainBeforeTheBallEndsChangesNothing) {
    ASSERT_TRUE(bowl->bowl(3, 2));
    IFielder* first = bowl->p;
    const Vector3 spot = bowl->lastPlayerPosition;
    const int chases = static_cast<FakeFielder*>(first)->chases;
    // The refused call asks for 1 run, so the 3 still reported below shows that the first ball's
    // runs were not overwritten.
    EXPECT_FALSE(bowl->bowl(1, 2));
    EXPECT_EQ(bowl->p, first);
    EXPECT_EQ(bowl->lastPlayerPosition, spot);
    EXPECT_EQ(bowl->GetCurrentRuns(), 3);
    EXPECT_EQ(static_cast<FakeFielder*>(first)->chases, chases);
}

TEST_F(BowlScene, AnOverthrowAfterAFarShotGoesToTheMirroredHalfWayPoint) {
    bowl->lastPlayerPosition = {10, 0, 8};
    bowl->OverThrow();
    EXPECT_TRUE(bowl->checkOverThrow());
    // (10, 8) halved is (5, 4); mirrored (-5, -4), pulled 2 towards the middle along z.
    auto* chaser = static_cast<FakeFielder*>(bowl->p);
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->chasedTo, (Vector3{-5, 0, -2}));
    // The remembered position is the halved point before mirroring, not the spot the chaser runs
    // to.
    EXPECT_EQ(bowl->lastPlayerPosition, (Vector3{5, 0, 4}));
}

}  // namespace
