/*
 * Runs a scene filled with tweens, coroutines, a repeating sequence, a sprite animation and a
 * bouncing ball, and checks that 300 of its frames count no allocations. The helpers at the top
 * supply per-frame work, collisions and endless routines, and the activity is tallied in plain
 * counters. The scene first runs for 120 frames, the counters are noted, and then the counted
 * stretch begins. Four counters must have grown by the end, so a scene that stood idle cannot
 * pass.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/SceneHarness.h"

namespace {

// A little work each frame, the way a figure controller does.
struct Wanderer : Component {
    float phase = 0;
    void Update() override {
        phase += scene().time().deltaTime;
        // Subtracts the whole part, so x stays from 0 up to but not including 1: a phase of 2.75
        // gives 0.75.
        transform().localPosition.x = phase - static_cast<float>(static_cast<int>(phase));
    }
};

struct Bouncer : Component {
    int bounces = 0;
    void OnCollisionEnter(Collider&) override {
        ++bounces;
        // Sends the ball up again so that it can land and collide once more. The pointer is used
        // unchecked, so the object needs a Rigidbody.
        gameObject().GetComponent<Rigidbody>()->velocity = {0, 3, 0};
    }
};

Routine Ticker(int& ticks, float every) {
    for (;;) {
        co_await WaitForSeconds{every};
        ++ticks;
        co_await WaitFrames{2};
    }
}

Routine RealTicker(int& ticks) {
    for (;;) {
        co_await WaitForSecondsRealtime{0.05f};
        ++ticks;
        co_await WaitForFixedUpdate{};
    }
}

}  // namespace

TEST(SteadyState, FramesOfABusySceneAllocateNothing) {
    Scene scene(3);
    int ticks = 0, sequenceLoops = 0, spriteChanges = 0;
    for (int i = 0; i < 100; ++i) {
        GameObject& o = scene.CreateObject("Figure" + std::to_string(i));
        o.AddComponent<Wanderer>();
        scene.tweens()
            .Move(o.transform, {0, 1, static_cast<float>(i)}, 0.5f + 0.01f * i)
            .SetLoops(-1, LoopType::Yoyo);
    }
    Probe* runner = scene.CreateObject("Runner").AddComponent<Probe>(nullptr, "Runner");
    for (int i = 0; i < 20; ++i) {
        runner->StartCoroutine(Ticker(ticks, 0.05f + 0.01f * i));
        runner->StartCoroutine(RealTicker(ticks));
    }
    GameObject& panel = scene.CreateObject("Panel");
    Sequence seq = scene.tweens().NewSequence();
    seq.Append(scene.tweens().Scale(panel.transform, {1.2f, 1.2f, 1}, 0.2f).SetEase(Ease::OutBounce))
        .Join(scene.tweens().Float([] { return 0.0f; }, [](float) {}, 1, 0.1f))
        .AppendInterval(0.1f)
        .AppendCallback([&] { ++sequenceLoops; })
        .SetLoops(-1);
    Animator* animator = panel.AddComponent<Animator>();
    // The second sprite name has 21 characters, more than the 15 that libstdc++ keeps inside the
    // string object, so copying it on a sprite change would show up as an allocation.
    animator->AddState("setState", 1, {{{"Bowler_Run1", 0.05f}, {"Bowler_Run2_Long_Name", 0.05f}}, true});
    animator->OnSpriteChanged([&](const std::string&) { ++spriteChanges; });
    animator->SetInteger("setState", 1);

    GameObject& ground = scene.CreateObject("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<BoxCollider>()->size = {30, 1, 30};
    ground.GetComponent<BoxCollider>()->isTrigger = false;
    GameObject& zone = scene.CreateObject("Zone");
    zone.AddComponent<BoxCollider>()->size = {4, 4, 4};
    GameObject& ball = scene.CreateObject("Ball");
    ball.transform.localPosition = {0, 1, 0};
    ball.AddComponent<SphereCollider>()->isTrigger = false;
    ball.GetComponent<SphereCollider>()->radius = 0.05f;
    ball.AddComponent<Rigidbody>();
    Bouncer* bouncer = ball.AddComponent<Bouncer>();

    // Whatever the scene allocates while it starts up and its containers grow falls in these
    // frames, outside the counted stretch.
    RunFrames(scene, 120);
    const int ticksBefore = ticks, loopsBefore = sequenceLoops, changesBefore = spriteChanges;
    const int bouncesBefore = bouncer->bounces;
    AllocationCounter::Begin();
    RunFrames(scene, 300);
    // End is read before the other checks, so nothing they allocate is counted.
    EXPECT_EQ(AllocationCounter::End(), 0);
    // The window really was busy.
    EXPECT_GT(ticks, ticksBefore);
    EXPECT_GT(sequenceLoops, loopsBefore);
    EXPECT_GT(spriteChanges, changesBefore);
    EXPECT_GT(bouncer->bounces, bouncesBefore);
}
