/*
 * Runs coroutines on a component and steps the scene frame by frame to pin down when each kind of
 * wait resumes and what ends a routine early. A started routine runs at once to its first wait and
 * goes on from within the scene's steps. Stopping it, switching off its object or a parent, or
 * destroying the object ends it. The tick counts are therefore one for the start plus one for each
 * frame survived.
 */
#include <gtest/gtest.h>

#include "platform/runtime/SceneHarness.h"

namespace {

struct Routines : testing::Test {
    Scene scene;
    GameObject& object = scene.CreateObject("Tutorial");
    Probe* owner = object.AddComponent<Probe>(nullptr, "Tutorial");
    std::vector<std::string> log;

    void SetUp() override { scene.Begin(); }
};

// Holds references, so the log and the scene must outlive the routine. Adding 0.5 before the cast
// rounds to the nearest hundredth: a clock at 0.4999 s gives 50.49 and is logged as 50.
Routine Waits(std::vector<std::string>& log, const Scene& scene) {
    log.push_back("start");
    co_await WaitForSeconds{0.5f};
    log.push_back("game " + std::to_string(static_cast<int>(scene.time().time * 100 + 0.5)));
    co_await WaitForSecondsRealtime{0.25f};
    log.push_back("real");
}

// Counts before it waits, so ticks is 1 as soon as it is started and N + 1 after N frames.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await WaitFrames{1};
    }
}

}  // namespace

TEST_F(Routines, GameSecondsWaitForTheGameClockAndRealSecondsDoNot) {
    owner->StartCoroutine(Waits(log, scene));
    EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    scene.time().timeScale = 0;
    RunFrames(scene, 120);
    EXPECT_EQ(log.size(), 1u) << "no game time passes at time scale 0";
    scene.time().timeScale = 1;
    RunFrames(scene, 30);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "game 50");
    scene.time().timeScale = 0;
    // At 60 frames a second, 14 frames are about 0.233 s, short of the 0.25 s wait, and two more
    // make 0.267 s. Frame 15 would land on the limit itself, where rounding decides.
    RunFrames(scene, 14);
    EXPECT_EQ(log.size(), 2u);
    RunFrames(scene, 2);
    EXPECT_EQ(log.back(), "real") << "real time runs on while the game stands still";
}

TEST_F(Routines, WaitFramesCountsFrames) {
    std::vector<int64_t> frames;
    // The lambda captures nothing and takes what it needs as parameters. The coroutine outlives
    // this statement but the lambda object does not, so captures would be read after their end;
    // parameters are kept in the coroutine's own frame.
    owner->StartCoroutine([](std::vector<int64_t>& out, Scene& s) -> Routine {
        co_await WaitFrames{1};
        out.push_back(s.time().frameCount);
        co_await WaitFrames{3};
        out.push_back(s.time().frameCount);
        co_await WaitFrames{0};
        out.push_back(s.time().frameCount);
    }(frames, scene));
    RunFrames(scene, 10);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 4, 5}));
}

TEST_F(Routines, WaitForFixedUpdateResumesAfterAFixedStep) {
    int fixedSeen = -1;
    owner->StartCoroutine([](int& seen, Probe& p) -> Routine {
        co_await WaitForFixedUpdate{};
        seen = p.fixedUpdates;
    }(fixedSeen, *owner));
    scene.time().timeScale = 0;
    RunFrames(scene, 10);
    EXPECT_EQ(fixedSeen, -1) << "no fixed step at a standstill";
    scene.time().timeScale = 1;
    // A fixed step is 0.02 s. The first frame brings about 0.017 s, too little, and the second
    // makes it 0.033 s, enough for one step.
    RunFrames(scene, 2);
    EXPECT_EQ(fixedSeen, 1) << "resumed right after the first fixed step";
}

TEST_F(Routines, WaitUntilPollsItsCondition) {
    bool open = false, passed = false;
    owner->StartCoroutine([](bool& gate, bool& done) -> Routine {
        co_await WaitUntil{[&gate] { return gate; }};
        done = true;
    }(open, passed));
    RunFrames(scene, 5);
    EXPECT_FALSE(passed);
    open = true;
    RunFrames(scene, 1);
    EXPECT_TRUE(passed);
}

TEST_F(Routines, StopAllFromInsideARoutineEndsItAndItsSiblingsAtTheirNextWait) {
    int siblingTicks = 0;
    std::vector<std::string> steps;
    owner->StartCoroutine(Forever(siblingTicks));
    owner->StartCoroutine([](Probe& p, std::vector<std::string>& out) -> Routine {
        co_await WaitFrames{2};
        // The routine is running while it is stopped, and a coroutine may be destroyed only while
        // suspended, so its end has to wait for the next co_await.
        p.StopAllCoroutines();
        out.push_back("after stop");  // runs on to the next wait
        co_await WaitFrames{1};
        out.push_back("never");
    }(*owner, steps));
    RunFrames(scene, 10);
    EXPECT_EQ(steps, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(siblingTicks, 3) << "started, resumed on frames 1 and 2, then stopped with the rest";
    EXPECT_EQ(scene.routines().CountFor(owner), 0);
}

TEST_F(Routines, StopOneRoutineById) {
    int a = 0, b = 0;
    const RoutineId first = owner->StartCoroutine(Forever(a));
    owner->StartCoroutine(Forever(b));
    RunFrames(scene, 2);
    owner->StopCoroutine(first);
    EXPECT_FALSE(scene.routines().IsRunning(first));
    RunFrames(scene, 3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 6);
}

TEST_F(Routines, ARoutineEndsWithItsObjectsDeactivationEvenIfItComesBackAtOnce) {
    int ticks = 0;
    owner->StartCoroutine(Forever(ticks));
    RunFrames(scene, 2);
    // Off and on again between two frames: a check made at the next step would find the object
    // active and miss the change, so the routine must end at the switch itself.
    object.SetActive(false);
    object.SetActive(true);
    RunFrames(scene, 5);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scene.routines().CountFor(owner), 0);
}

TEST_F(Routines, ARoutineEndsWithItsParentsDeactivation) {
    GameObject& parent = scene.CreateObject("Panel");
    GameObject& child = scene.CreateObject("Hint", &parent.transform);
    Probe* p = child.AddComponent<Probe>(nullptr, "Hint");
    int ticks = 0;
    p->StartCoroutine(Forever(ticks));
    RunFrames(scene, 1);
    parent.SetActive(false);
    RunFrames(scene, 5);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(p->StartCoroutine(Forever(ticks))) << "an inactive object cannot start one";
}

TEST_F(Routines, ARoutineWaitingForAFixedStepEndsWithItsObjectsDeactivation) {
    bool resumed = false;
    owner->StartCoroutine([](bool& r) -> Routine {
        co_await WaitForFixedUpdate{};
        r = true;
    }(resumed));
    object.SetActive(false);
    RunFrames(scene, 5);
    EXPECT_FALSE(resumed);
}

TEST_F(Routines, ARoutineEndsWhenItsObjectIsDestroyedEvenFromInsideIt) {
    int ticks = 0;
    owner->StartCoroutine(Forever(ticks));
    owner->StartCoroutine([](Scene& s, GameObject& o) -> Routine {
        co_await WaitFrames{2};
        s.Destroy(o);
        co_await WaitFrames{1};
    }(scene, object));
    RunFrames(scene, 6);
    EXPECT_EQ(ticks, 3) << "its sibling ran on frame 2 before the destroying one";
    EXPECT_EQ(scene.Find("Tutorial"), nullptr);
    EXPECT_EQ(scene.routines().CountFor(owner), 0);
}

TEST_F(Routines, ARoutineMayStartAnother) {
    std::vector<std::string> steps;
    owner->StartCoroutine([](Probe& p, std::vector<std::string>& out) -> Routine {
        out.push_back("outer");
        p.StartCoroutine([](std::vector<std::string>& o) -> Routine {
            // Runs inside the outer routine's StartCoroutine call, before the outer one reaches
            // its own wait, hence "inner" comes second. Its 0.1 s is about six frames, so the
            // outer one finishes first.
            o.push_back("inner");
            co_await WaitForSeconds{0.1f};
            o.push_back("inner done");
        }(out));
        co_await WaitFrames{1};
        out.push_back("outer done");
    }(*owner, steps));
    RunFrames(scene, 10);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "outer done", "inner done"}));
}
