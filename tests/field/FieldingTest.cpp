/*
 * Checks how fielders are picked and placed at random, and then how a single fielder patrols,
 * chases, picks up and throws. FieldTest builds a scene with a fielder template, two fake wickets,
 * a ball and lists of candidate spots, and FielderTest adds a way to put one fielder at a chosen
 * point. A field is made by setFieldConfig followed by place, and the scene is stepped before
 * stars or removed fielders are counted. The ball contact is made by calling OnTriggerEnter
 * directly, so those tests do not depend on the physics.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "field/BallControl.h"
#include "field/FielderControl.h"
#include "field/FigureMovement.h"
#include "field/IWicket.h"
#include "field/PlaceFielders.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float FRAME = 1.0f / 60;

TEST(ChooseTest, OneOfFourIsUniform) {
    Random random(11);
    std::map<int, int> counts;
    constexpr int DRAWS = 8000;
    for (int i = 0; i < DRAWS; ++i) {
        const std::vector<int> chosen = PlaceFielders::Choose(1, 4, {}, random);
        ASSERT_EQ(chosen.size(), 1u);
        ++counts[chosen.front()];
    }
    // 8000 draws over four indices average 2000 each, and the tolerance is 200. That is about five
    // standard deviations for independent uniform draws, so chance alone hardly ever reaches it.
    for (int index = 0; index < 4; ++index) EXPECT_NEAR(counts[index], DRAWS / 4, DRAWS / 40) << index;
}

TEST(ChooseTest, EdgeCases) {
    Random random(5);
    struct Case {
        int k, n;
        std::vector<int> excluded, expected;
    };
    // The results are compared in order, so a full choice has to come back ascending. Asking for
    // six of four yields the four there are without repeats, and zero asked or everything excluded
    // yields an empty list.
    for (const Case& c : {Case{4, 4, {}, {0, 1, 2, 3}}, Case{3, 4, {1}, {0, 2, 3}}, Case{2, 3, {0, 1, 2}, {}},
                          Case{0, 5, {}, {}}, Case{6, 4, {}, {0, 1, 2, 3}}}) {
        EXPECT_EQ(PlaceFielders::Choose(c.k, c.n, c.excluded, random), c.expected) << c.k << " of " << c.n;
    }
}

// Keeps just the enabled flag, so a test can see that a pick-up switches both wickets off and that
// the throw switches its target back on.
class FakeWicket : public Component, public IWicket {
public:
    Vector3 getPos() const override { return transform().position(); }
    void setEnabled(bool em) override { on = em; }
    bool on = true;
};

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Instantiate finds the template by this name, so the string has to match the one the
        // Fielder helper passes.
        scene.RegisterTemplate("Fielder", [](Scene& s, Transform* parent) -> GameObject& {
            GameObject& f = s.CreateObject("Fielder", parent);
            f.AddComponent<BoxCollider>();
            f.AddComponent<FigureMovement>()->speed = 4;
            f.AddComponent<FielderControl>();
            return f;
        });
        GameObject& w1 = scene.CreateObject("Wicket1", nullptr, "Wicket1");
        // Wicket1 is at positive z and Wicket2 at negative z; the throw tests rely on this to know
        // which one is nearer.
        w1.transform.SetPosition({0, 0, 6.6f});
        wicket1 = w1.AddComponent<FakeWicket>();
        GameObject& w2 = scene.CreateObject("Wicket2", nullptr, "Wicket2");
        w2.transform.SetPosition({0, 0, -6.6f});
        wicket2 = w2.AddComponent<FakeWicket>();
        GameObject& ballObject = scene.CreateObject("Ball", nullptr, "Ball");
        ball = ballObject.AddComponent<BallControl>();
        ballCollider = ballObject.AddComponent<SphereCollider>();
        GameObject& list = scene.CreateObject("FieldList", nullptr, "FieldList");
        field = list.AddComponent<PlaceFielders>();
        // The same index gives mirror-image spots in the four quadrants: index 1 is 4.5 out along
        // both axes, with only the signs differing. That makes indices comparable between
        // quadrants.
        for (int i = 0; i < 4; ++i) {
            const float a = 3.0f + 1.5f * static_cast<float>(i);
            field->upperLeftQuadrant.push_back({-a, 0, a});
            field->upperRightQuadrant.push_back({a, 0, a});
            field->bottomLeftQuadrant.push_back({-a, 0, -a});
            field->bottomRightQuadrant.push_back({a, 0, -a});
            field->centerBox.push_back({-1.5f + static_cast<float>(i), 0, 1});
        }
        scene.Begin();
        scene.Step(FRAME);
    }
    void Steps(float seconds) {
        // Rounds up to whole frames, and float error in the running sum can add one more, so
        // callers wait a little longer than the time they test.
        for (float t = 0; t < seconds; t += FRAME) scene.Step(FRAME);
    }
    static int IndexIn(const std::vector<Vector3>& list, Vector3 p) {
        for (size_t i = 0; i < list.size(); ++i) {
            // The height is dropped because the candidate spots lie at y = 0 while a placed
            // fielder may stand higher. A position that matches no spot gives -1.
            if (Vector3::Distance(list[i], Vector3{p.x, 0, p.z}) < 1e-3f) return static_cast<int>(i);
        }
        return -1;
    }
    static Vector3 Where(IFielder* f) { return dynamic_cast<FielderControl*>(f)->transform().position(); }

    Scene scene{21};
    FakeWicket* wicket1 = nullptr;
    FakeWicket* wicket2 = nullptr;
    BallControl* ball = nullptr;
    SphereCollider* ballCollider = nullptr;
    PlaceFielders* field = nullptr;
};

TEST_F(FieldTest, MirroredIndicesAreKeptOutOfTheNextQuadrant) {
    // Placement is random, so it is repeated. The checks go round the ring of neighbouring
    // quadrants; opposite ones, such as upper left and bottom right, may share an index.
    for (int over = 0; over < 60; ++over) {
        field->setFieldConfig(1, 1, 1, 1, 1, 0);
        field->place();
        scene.Step(FRAME);
        ASSERT_EQ(field->upperLeftFielderList.size(), 1u);
        const int ul = IndexIn(field->upperLeftQuadrant, Where(field->upperLeftFielderList[0]));
        const int ur = IndexIn(field->upperRightQuadrant, Where(field->upperRightFielderList[0]));
        const int br = IndexIn(field->bottomRightQuadrant, Where(field->bottomRightFielderList[0]));
        const int bl = IndexIn(field->bottomLeftQuadrant, Where(field->bottomLeftFielderList[0]));
        EXPECT_NE(ul, ur);
        EXPECT_NE(ur, br);
        EXPECT_NE(br, bl);
        EXPECT_NE(ul, bl);
    }
}

TEST_F(FieldTest, FieldersAreNamedByAreaWithTheirRadius) {
    field->setFieldConfig(2, 0, 0, 0, 1, 0);
    field->place();
    scene.Step(FRAME);
    ASSERT_EQ(field->upperLeftFielderList.size(), 2u);
    auto* first = dynamic_cast<FielderControl*>(field->upperLeftFielderList[1]);
    auto* centre = dynamic_cast<FielderControl*>(field->centerFielderList[0]);
    EXPECT_EQ(first->gameObject().name, "upperLeft1");
    EXPECT_FLOAT_EQ(first->radius, PlaceFielders::QUADRANT_RADIUS);
    EXPECT_EQ(centre->gameObject().name, "center0");
    EXPECT_FLOAT_EQ(centre->radius, PlaceFielders::CENTER_RADIUS);
    EXPECT_EQ(first->gameObject().transform.parent(), &field->transform());
}

TEST_F(FieldTest, StarsAreDistinctAndNeverTheLastPlaced) {
    for (int over = 0; over < 40; ++over) {
        // This makes six fielders. The last one cannot be a star, so both stars have to come from
        // the first five.
        field->setFieldConfig(1, 1, 1, 1, 2, 2);
        field->place();
        const std::vector<IFielder*> all = field->AllFielders();
        ASSERT_EQ(all.size(), 6u);
        EXPECT_FALSE(dynamic_cast<FielderControl*>(all[0])->isStar);  // named after one physics step
        Steps(0.05f);
        int stars = 0;
        for (IFielder* f : all) stars += dynamic_cast<FielderControl*>(f)->isStar ? 1 : 0;
        EXPECT_EQ(stars, 2);
        EXPECT_FALSE(dynamic_cast<FielderControl*>(all.back())->isStar);
    }
}

TEST_F(FieldTest, TooManyStarsAskedStillEnds) {
    // Five stars are asked of two fielders, and the last placed is never eligible. The pick has to
    // stop at one star instead of drawing until it has five.
    field->setFieldConfig(1, 1, 0, 0, 0, 5);
    field->place();
    Steps(0.05f);
    const std::vector<IFielder*> all = field->AllFielders();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(dynamic_cast<FielderControl*>(all[0])->isStar);
    EXPECT_FALSE(dynamic_cast<FielderControl*>(all[1])->isStar);
}

TEST_F(FieldTest, ReplacingDestroysTheOldField) {
    field->setFieldConfig(2, 2, 2, 2, 2, 0);
    field->place();
    scene.Step(FRAME);
    field->setFieldConfig(1, 0, 0, 0, 0, 0);
    field->place();
    scene.Step(FRAME);
    // The first field had ten fielders under this parent and the second has one, so any count
    // above one means old fielders were left behind.
    EXPECT_EQ(field->transform().children().size(), 1u);
}

class FielderTest : public FieldTest {
protected:
    FielderControl& Fielder(Vector3 at) {
        GameObject* o = scene.Instantiate("Fielder", at, &field->transform());
        auto* f = o->GetComponent<FielderControl>();
        // The limits are set before the step, so the fielder's first update already works with
        // them.
        f->maxFieldX = f->maxFieldZ = 10;
        scene.Step(FRAME);
        return *f;
    }
};

TEST_F(FielderTest, RandomSpotsStayInTheFieldAndAwayFromTheStriker) {
    // With a radius of 4.5 his patrol would reach x = 12.5, past the limit of 10, and the batsman
    // is only about 3.2 away. Both limits therefore cut into the area that spots are drawn from.
    FielderControl& f = Fielder({8, 1, 5});
    f.batsmanPos = {5, 0, 6};
    f.minDistanceFromBatsman = 2;
    for (int i = 0; i < 300; ++i) {
        const Vector3 s = f.getRandomPointAround(false, false);
        ASSERT_LE(std::fabs(s.x), 10);
        ASSERT_LE(std::fabs(s.z), 10);
        ASSERT_GE(Vector3::Distance(s, f.batsmanPos), 2);
        ASSERT_LE(std::fabs(s.x - 8), f.radius);
        ASSERT_FLOAT_EQ(s.y, 0);
    }
    // With the second argument true he stays where he is, so the result keeps his own height of 1
    // instead of the ground's 0.
    EXPECT_EQ(f.getRandomPointAround(false, true), f.transform().position());
}

TEST_F(FielderTest, FarthestSpotIsOneRadiusAcrossHisLine) {
    struct Case {
        Vector3 at;
        // The points follow from a radius of 4.5. From z = 2 both 6.5 and -2.5 are in the field;
        // from z = 7 the far side would be 11.5, past the limit of 10, which leaves 2.5 alone.
        std::set<std::pair<float, float>> allowed;  // (x, z)
    };
    // Wide of the pitch: moves along z; near an end line: along x; against the edge: the other way.
    for (const Case& c : {Case{{8, 1, 2}, {{8, 6.5f}, {8, -2.5f}}}, Case{{8, 1, 7}, {{8, 2.5f}}},
                          Case{{1, 1, 8}, {{5.5f, 8}, {-3.5f, 8}}}, Case{{7, 1, 8}, {{2.5f, 8}}}}) {
        FielderControl& f = Fielder(c.at);
        // The batsman is put far outside the field so that the minimum distance to him rules out
        // none of the spots.
        f.batsmanPos = {0, 0, -50};
        for (int i = 0; i < 20; ++i) {
            const Vector3 s = f.getRandomPointAround(true, false);
            EXPECT_EQ(c.allowed.count({s.x, s.z}), 1u)
                << c.at.x << "," << c.at.z << " gave " << s.x << "," << s.z;
        }
    }
}

TEST_F(FielderTest, ReturnTimeIsDistanceToTheCentreOverThrowSpeed) {
    FielderControl& f = Fielder({3, 1, 4});
    f.throwBackSpeed = 10;
    // The argument is 10 from the centre, giving 1 s at speed 10. The fielder's own place is 5
    // from it and would give 0.5, so the result depends on the point passed in.
    EXPECT_FLOAT_EQ(f.GetReturnTime({6, 0, 8}), 1.0f);
}

TEST_F(FielderTest, ChaseStartsAfterTheReactionTime) {
    FielderControl& f = Fielder({6, 0.5f, 6});
    // The 1.0 is the reaction time. He must still be at his place after 0.9 s and have moved after
    // 1.5 s in total, although chaseBall is set at once.
    f.ChaseBall({6, 0, 2}, 1.0f, true);
    EXPECT_TRUE(f.chaseBall);
    Steps(0.9f);
    EXPECT_NEAR(f.transform().position().z, 6, 1e-4);
    Steps(0.6f);
    EXPECT_LT(f.transform().position().z, 6);
}

TEST_F(FielderTest, PickUpThrowsAtTheNearerWicketBesideTheStumps) {
    FielderControl& f = Fielder({6, 0.5f, -5});
    f.throwBackSpeed = 10;
    f.animationDelay = 0.4f;
    // The chase has to be open for the contact to count as a pick-up; an idle fielder only shows a
    // marker. The target is his own place, so no running is involved.
    f.ChaseBall({6, 0, -5}, 0, false);
    f.OnTriggerEnter(*ballCollider);
    EXPECT_FALSE(f.collider->enabled());
    EXPECT_FALSE(wicket1->on);
    EXPECT_FALSE(wicket2->on);
    // Just past the animation delay of 0.4 s, after which the ball is thrown.
    Steps(0.45f);
    EXPECT_TRUE(f.hasTouchedBall);
    EXPECT_FALSE(f.chaseBall);
    // From z = -5 the wicket at -6.6 is 1.6 away along z, and the other is 11.6 away.
    EXPECT_EQ(f.lastTarget(), wicket2);
    EXPECT_TRUE(wicket2->on);
    EXPECT_NEAR(f.lastAim().x, -0.3f, 1e-5);  // a fielder at positive x misses towards negative x
    EXPECT_FALSE(ball->IsDirectHit());
    // The throw is timed by the distance to the centre: about 7.83 units at speed 10, or 0.78 s.
    // The fielder gets his collider back and can touch the ball again once that time has passed.
    const float flight = f.transform().position().Magnitude() / 10;
    Steps(flight + 0.05f);
    EXPECT_TRUE(f.collider->enabled());
    EXPECT_FALSE(f.hasTouchedBall);
}

TEST_F(FielderTest, AStarHitsTheStumps) {
    FielderControl& f = Fielder({-6, 0.5f, 5});
    f.MakeStar();
    EXPECT_EQ(f.textControl, "*");
    f.ChaseBall({-6, 0, 5}, 0, false);
    f.OnTriggerEnter(*ballCollider);
    Steps(f.animationDelay + 0.05f);
    EXPECT_EQ(f.lastTarget(), wicket1);
    // A star aims at the middle, where the ordinary fielder in the test above aims 0.3 to the
    // side.
    EXPECT_FLOAT_EQ(f.lastAim().x, 0);
    EXPECT_TRUE(ball->IsDirectHit());
}

TEST_F(FielderTest, ABallPassingAnIdleFielderShowsTheMarkerForASecond) {
    FielderControl& f = Fielder({-6, 0.5f, 5});
    // No ChaseBall comes first, so the contact must not start a pick-up.
    f.OnTriggerEnter(*ballCollider);
    EXPECT_EQ(f.textControl, "!");
    Steps(1.05f);
    EXPECT_EQ(f.textControl, "");
    EXPECT_FALSE(f.chaseBall);
}

}  // namespace
