/*
 * Builds small scenes of boxes and balls, runs them for a set time and checks which contact calls
 * arrived, how many and when. World makes the objects and steps the scene; the Recorder on each
 * side counts the calls and can run a callback from inside one, which lets a test relaunch or
 * destroy objects in the middle of a contact. Expected times follow from the distance between
 * surfaces, not centres, divided by speed, with about one physics step of 0.02 s as tolerance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Scene.h"

namespace {

// Counts every contact call its object receives.
struct Recorder : Component {
    int enter = 0, stay = 0, exit = 0;
    int hitEnter = 0, hitStay = 0, hitExit = 0;
    // Fixed time of the first contact of each kind; -1 means there has been none.
    double firstEnter = -1, firstHit = -1;
    // Optional: an empty function is skipped. It runs after the counter and time are updated, so a
    // handler that destroys its object loses no record.
    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onHit;

    void OnTriggerEnter(Collider& other) override {
        if (++enter == 1) firstEnter = scene().time().fixedTime;
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stay; }
    void OnTriggerExit(Collider&) override { ++exit; }
    void OnCollisionEnter(Collider& other) override {
        if (++hitEnter == 1) firstHit = scene().time().fixedTime;
        if (onHit) onHit(other);
    }
    void OnCollisionStay(Collider&) override { ++hitStay; }
    void OnCollisionExit(Collider&) override { ++hitExit; }
};

// Shorter than the 0.02 s physics step, so frames and physics steps do not line up.
constexpr float FRAME = 1.0f / 60;

struct World {
    Scene scene{7};

    // Has no Rigidbody: on its own it never moves, and it meets only things that have one.
    GameObject& Box(const char* name, Vector3 at, Vector3 size, bool trigger = true) {
        GameObject& o = scene.CreateObject(name);
        o.transform.localPosition = at;
        auto* box = o.AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        o.AddComponent<Recorder>();
        return o;
    }
    // Solid by default, yet a contact with a trigger box still arrives as trigger calls, since one
    // trigger among the two is enough.
    GameObject& Ball(Vector3 at, Vector3 velocity, float radius, bool gravity = false) {
        GameObject& o = scene.CreateObject("Ball");
        o.transform.localPosition = at;
        auto* sphere = o.AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = false;
        auto* body = o.AddComponent<Rigidbody>();
        body->velocity = velocity;
        body->useGravity = gravity;
        o.AddComponent<Recorder>();
        return o;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) scene.Step(FRAME);
    }
};

// The object must carry a Recorder and still exist; the pointer is not checked.
Recorder& Rec(GameObject& o) {
    return *o.GetComponent<Recorder>();
}

}  // namespace

TEST(Physics, ABodyMovingThroughATriggerEntersOnceStaysAndExitsOnce) {
    World w;
    GameObject& crease = w.Box("Crease", {0, 0, 0}, {1, 1, 1});
    GameObject& ball = w.Ball({-2, 0, 0}, {2, 0, 0}, 0.1f);
    w.Run(2.5f);
    for (GameObject* o : {&crease, &ball}) {
        EXPECT_EQ(Rec(*o).enter, 1) << o->name;
        EXPECT_EQ(Rec(*o).exit, 1) << o->name;
        // Inside for (1 + 2 * 0.1) / 2 = 0.6 s: about 30 steps of 0.02 s.
        EXPECT_NEAR(Rec(*o).stay, 29, 2) << o->name;
        EXPECT_EQ(Rec(*o).hitEnter, 0) << "a trigger is never a collision";
    }
    // The front of the ball starts at -1.9 and the box face is at -0.5, so it travels 1.4 at speed
    // 2.
    EXPECT_NEAR(Rec(ball).firstEnter, 0.7, 0.021) << "touches when its edge reaches the box";
}

TEST(Physics, AFastBodyCannotSkipAThinTrigger) {
    struct Case {
        const char* name;
        bool tweened;  // moved by a tween rather than by its velocity
    } cases[] = {{"velocity", false}, {"tween", true}};
    for (const Case& c : cases) {
        World w;
        GameObject& wicket = w.Box("Wicket", {0, 0, 0}, {1, 1, 0.05f});
        // At speed 40 the ball moves 0.8 in a step, while box and ball together are only 0.05 +
        // 0.1 = 0.15 deep. Comparing end positions alone could miss the contact, so the path
        // between them has to count.
        GameObject& ball = w.Ball({0, 0, -6}, c.tweened ? Vector3{} : Vector3{0, 0, 40}, 0.05f);
        if (c.tweened) {
            // Kinematic, so that the tween alone decides where the ball is. It covers 12 units in
            // 0.3 s, which averages the same speed of 40.
            ball.GetComponent<Rigidbody>()->isKinematic = true;
            w.scene.tweens().Move(ball.transform, {0, 0, 6}, 0.3f);
        }
        w.Run(0.5f);
        EXPECT_EQ(Rec(wicket).enter, 1) << c.name;
        EXPECT_EQ(Rec(wicket).exit, 1) << c.name;
        EXPECT_EQ(Rec(ball).enter, 1) << c.name;
    }
}

TEST(Physics, AResterInsideATriggerStaysEveryStep) {
    World w;
    GameObject& zone = w.Box("Zone", {0, 0, 0}, {2, 2, 2});
    w.Ball({0, 0, 0}, {}, 0.1f);
    w.Run(1.0f);
    EXPECT_EQ(Rec(zone).enter, 1);
    EXPECT_EQ(Rec(zone).exit, 0);
    // One second holds 50 steps: the first is the enter, the other 49 are stays.
    EXPECT_EQ(Rec(zone).stay, 49);
}

TEST(Physics, DisabledCollidersStopReportingAndDropTheirContactsSilently) {
    World w;
    GameObject& zone = w.Box("Zone", {0, 0, 0}, {2, 2, 2});
    GameObject& ball = w.Ball({0, 0, 0}, {}, 0.1f);
    w.Run(0.2f);
    ASSERT_EQ(Rec(zone).enter, 1);
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    // Read after switching off and before running on, so any later stay shows up as a difference.
    const int stays = Rec(zone).stay;
    w.Run(0.5f);
    EXPECT_EQ(Rec(zone).exit, 0);
    EXPECT_EQ(Rec(ball).exit, 0);
    EXPECT_EQ(Rec(zone).stay, stays);
    zone.GetComponent<BoxCollider>()->SetEnabled(true);
    w.Run(0.1f);
    EXPECT_EQ(Rec(zone).enter, 2) << "switched back on inside: a new contact";
    // Deactivating the whole object has to end the contact as quietly as disabling its collider
    // did: the ball hears no exit.
    zone.SetActive(false);
    w.Run(0.1f);
    EXPECT_EQ(Rec(ball).exit, 0);
    const int ballStays = Rec(ball).stay;
    w.Run(0.1f);
    EXPECT_EQ(Rec(ball).stay, ballStays);
}

TEST(Physics, ALaunchedBallLandsOnTheGroundOnScheduleAndRestsThere) {
    struct Case {
        // dropTo is the height of the ball's centre at rest: the ground's top is at 0 and the
        // radius is 0.05. The last case starts already touching the ground and moving up, and only
        // its landing may count as a hit.
        float height, flight, dropTo;
    } cases[] = {{1.0f, 0.6f, 0.05f}, {0.3f, 1.5f, 0.05f}, {2.0f, 0.3f, 0.05f}, {0.05f, 0.9f, 0.05f}};
    for (const Case& c : cases) {
        World w;
        GameObject& ground = w.Box("Ground", {0, -0.5f, 0}, {30, 1, 30}, false);
        const float g = w.scene.physics().gravity.y;
        const float dy = c.dropTo - c.height;
        // Solves dy = vY * t + g * t * t / 2 for the launch speed. With g at -10, the first case
        // would give (-0.95 + 1.8) / 0.6, about 1.42 upwards.
        const float vY = (dy - 0.5f * g * c.flight * c.flight) / c.flight;
        GameObject& ball = w.Ball({0, c.height, 0}, {0, vY, 0}, 0.05f, true);
        w.Run(c.flight + 1.0f);
        Recorder& r = Rec(ball);
        EXPECT_EQ(r.hitEnter, 1) << c.height << "/" << c.flight;
        EXPECT_NEAR(r.firstHit, c.flight, 0.02 + 1e-4) << c.height << "/" << c.flight;
        EXPECT_EQ(Rec(ground).hitEnter, 1);
        EXPECT_EQ(r.hitExit, 0);
        // The extra second after landing holds about 50 steps of resting contact.
        EXPECT_GT(r.hitStay, 40);
        EXPECT_NEAR(ball.transform.position().y, 0.05f, 2e-3) << "rests on the surface";
        EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity.y, 0, 0.2f);
    }
}

TEST(Physics, ABounceRestartedFromTheCollisionLeavesAndLandsAgain) {
    World w;
    w.Box("Ground", {0, -0.5f, 0}, {30, 1, 30}, false);
    GameObject& ball = w.Ball({0, 1, 0}, {}, 0.05f, true);
    int bounces = 0;
    Rec(ball).onHit = [&](Collider& other) {
        // The first two landings relaunch the ball and the third lets it rest, which makes three
        // enters but only two exits.
        if (other.gameObject().name == "Ground" && ++bounces < 3) {
            ball.GetComponent<Rigidbody>()->velocity = {0, 3, 0};
        }
    };
    w.Run(3);
    EXPECT_EQ(Rec(ball).hitEnter, 3);
    EXPECT_EQ(Rec(ball).hitExit, 2);
}

TEST(Physics, SpheresTouchSpheres) {
    World w;
    GameObject& coin = w.scene.CreateObject("Coin");
    coin.transform.localPosition = {0, 0, 3};
    coin.AddComponent<SphereCollider>()->radius = 0.3f;
    coin.AddComponent<Recorder>();
    GameObject& ball = w.Ball({0, 0, 0}, {0, 0, 5}, 0.1f);
    // Makes the contact a trigger one whatever the coin's own flag is.
    ball.GetComponent<SphereCollider>()->isTrigger = true;
    w.Run(1.2f);
    EXPECT_EQ(Rec(coin).enter, 1);
    EXPECT_EQ(Rec(coin).exit, 1);
    // The surfaces meet when the centres are 0.3 + 0.1 apart: 2.6 units at speed 5.
    EXPECT_NEAR(Rec(coin).firstEnter, 0.52, 0.021);
}

TEST(Physics, SizesFollowTheWorldScaleAndBoxesTurnWithTheirObject) {
    struct Case {
        Vector3 scale;
        float yaw;
        bool hits;
    } cases[] = {
        {{1, 1, 1}, 0, true},    // spans x in [-1, 1]: the ball at x = 0.8 crosses it
        {{1, 1, 1}, 90, false},  // turned across: spans x in [-0.1, 0.1]
        {{0.5f, 1, 1}, 0, false},
        {{2, 1, 1}, 90, false},
    };
    for (const Case& c : cases) {
        World w;
        GameObject& bar = w.Box("Bar", {0, 0, 0}, {2, 1, 0.2f});
        // With x halved the bar ends at 0.5, short of the ball's near edge at 0.75. In the last
        // case the doubled x lies along z after the turn, so the bar is still only 0.1 wide on
        // each side of x = 0.
        bar.transform.localScale = c.scale;
        bar.transform.localEulerAngles = {0, c.yaw, 0};
        w.Ball({0.8f, 0, -3}, {0, 0, 10}, 0.05f);
        w.Run(0.6f);
        EXPECT_EQ(Rec(bar).enter, c.hits ? 1 : 0) << c.scale.x << " yaw " << c.yaw;
    }
}

TEST(Physics, AColliderOnAChildReportsToItsObjectAndItsBody) {
    World w;
    w.Box("Zone", {0, 0, 0}, {1, 1, 1});
    GameObject& runner = w.scene.CreateObject("Runner");
    runner.transform.localPosition = {-3, 0, 0};
    runner.AddComponent<Rigidbody>()->useGravity = false;
    runner.GetComponent<Rigidbody>()->velocity = {5, 0, 0};
    // The runner has a body but no collider of its own, so its calls can only come from the
    // collider on the child.
    Recorder* onBody = runner.AddComponent<Recorder>();
    GameObject& feet = w.scene.CreateObject("Feet", &runner.transform);
    feet.AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    Recorder* onFeet = feet.AddComponent<Recorder>();
    w.Run(1.5f);
    EXPECT_EQ(onFeet->enter, 1);
    EXPECT_EQ(onBody->enter, 1);
    EXPECT_EQ(onFeet->exit, 1);
}

TEST(Physics, AHandlerMayDestroyEitherSide) {
    World w;
    GameObject& coin = w.Box("Coin", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Its front face is at -0.2, just behind the coin's at -0.25, so the ball reaches the coin
    // first and must survive the coin's destruction to get here.
    GameObject& other = w.Box("Also", {0, 0, 0.05f}, {0.5f, 0.5f, 0.5f});
    GameObject& ball = w.Ball({0, 0, -2}, {0, 0, 4}, 0.1f);
    Rec(coin).onEnter = [&](Collider&) { w.scene.Destroy(coin); };
    Rec(ball).onEnter = [&](Collider& hit) {
        if (&hit.gameObject() == &other) w.scene.Destroy(ball);
    };
    w.Run(2);
    EXPECT_EQ(w.scene.Find("Coin"), nullptr);
    EXPECT_EQ(w.scene.Find("Ball"), nullptr);
    // The ball's handler ran before this box's and destroyed the ball, so the box's own enter must
    // be dropped. Only this object may still be looked up: the references to the coin and the ball
    // are dead.
    EXPECT_EQ(Rec(other).enter, 0) << "the ball went first and took the contact with it";
    EXPECT_EQ(Rec(other).exit, 0);
}

TEST(Physics, CollidersWithoutBodiesNeverMeet) {
    World w;
    GameObject& a = w.Box("A", {0, 0, 0}, {1, 1, 1});
    // The boxes overlap by 0.8 from the start; only the missing Rigidbody keeps them from
    // reporting.
    w.Box("B", {0.2f, 0, 0}, {1, 1, 1});
    w.Run(0.5f);
    EXPECT_EQ(Rec(a).enter, 0);
}

TEST(Physics, APlacedBodyDoesNotSweepTheWayItWasCarried) {
    World w;
    GameObject& crease = w.Box("Crease", {0, 0, 0}, {4, 1, 0.1f});
    GameObject& ball = w.Ball({0, 0, 8}, {}, 0.05f);
    w.Run(0.1f);
    // A jump of 16 units straight across the crease with no Teleported() call, and it must not
    // count as a crossing either.
    ball.transform.localPosition = {0, 0, -8};  // parked at the far end after a six
    w.Run(0.1f);
    ball.transform.localPosition = {0, 0, 0.5f};
    // Called after the new position is set and before the next step, so the way from -8 to 0.5 is
    // not swept.
    ball.GetComponent<Rigidbody>()->Teleported();
    w.Run(0.1f);
    ball.transform.localPosition = {0, 0, -0.5f};  // a real, short move across the crease
    w.Run(0.1f);
    // Of the three moves across the crease only the last, one unit long, may count.
    EXPECT_EQ(Rec(crease).enter, 1);
}

TEST(Physics, CollidersAddedOrDestroyedWhileRunningAreSeenFromTheNextStep) {
    World w;
    GameObject& ball = w.Ball({-3, 0, 0}, {2, 0, 0}, 0.1f);
    w.Run(0.5f);  // the physics has already listed the scene once
    GameObject& late = w.Box("Late", {0, 0, 0}, {1, 1, 1});
    GameObject& doomed = w.Box("Doomed", {2, 0, 0}, {0.5f, 1, 1});
    w.Run(1.0f);
    // At 1.5 s the ball is at x = 0, inside the first box and well short of the second one's face
    // at 1.75. It would have reached that within the remaining 2 s.
    w.scene.Destroy(doomed);
    w.Run(2.0f);
    EXPECT_EQ(Rec(late).enter, 1) << "a trigger made after the first step still counts";
    EXPECT_EQ(Rec(late).exit, 1);
    EXPECT_EQ(Rec(ball).enter, 1) << "the destroyed trigger is never touched";
}
