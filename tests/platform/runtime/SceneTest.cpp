/*
 * Steps small scenes and checks their clocks, the order of lifecycle calls and how objects are
 * destroyed. Probe components count updates and write their lifecycle calls to a shared log, which
 * the tests compare with the expected order. A scene starts either by an explicit Begin or with
 * its first Step, so a test that skips Begin still sees Awake and OnEnable in its first frame.
 */
#include <gtest/gtest.h>

#include "platform/runtime/SceneHarness.h"

// 600 frames are 10 s, so 50 steps a second give 500, and time scale 0.5 halves them to 250. The
// counts must match exactly, so small errors from adding up 1/60 must not cost a step.
TEST(SceneClock, SixtyHertzFramesRunFiftyFixedStepsASecondAndNoneAtAStandstill) {
    struct Case {
        float timeScale;
        int expected;
    } cases[] = {{1, 500}, {0, 0}, {0.5f, 250}, {2, 1000}};
    for (const Case& c : cases) {
        Scene scene;
        Probe* p = scene.CreateObject("Ball").AddComponent<Probe>(nullptr, "Ball");
        scene.time().timeScale = c.timeScale;
        RunFrames(scene, 600);
        EXPECT_EQ(p->fixedUpdates, c.expected) << "time scale " << c.timeScale;
        EXPECT_EQ(p->updates, 600);
        EXPECT_NEAR(scene.time().unscaledTime, 10, 1e-4);
        EXPECT_NEAR(scene.time().time, 10 * c.timeScale, 1e-4);
    }
}

TEST(SceneClock, ALongStallIsCutSoTheGameDoesNotJump) {
    Scene scene;
    Probe* p = scene.CreateObject("Ball").AddComponent<Probe>(nullptr, "Ball");
    // At 50 steps a second, three uncut seconds would run 150 fixed steps in one frame.
    scene.Step(3.0f);
    EXPECT_FLOAT_EQ(scene.time().deltaTime, MAX_FRAME_DELTA);
    EXPECT_EQ(p->fixedUpdates, 5);
}

TEST(SceneLifecycle, AwakeAndOnEnableAtBeginThenStartBeforeTheFirstUpdate) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    a.AddComponent<Probe>(&log, "a");
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.AddComponent<Probe>(&log, "hidden");
    // Switched off before Begin, so its Awake is put off until it first becomes active, not
    // dropped.
    hidden.SetActive(false);
    EXPECT_TRUE(log.empty()) << "nothing runs before the scene begins";
    scene.Begin();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    scene.CreateObject("Late").AddComponent<Probe>(&log, "late");
    EXPECT_EQ(log.size(), 4u) << "added after Begin: awake and enabled at once";
    EXPECT_EQ(log[2], "late.Awake");
    RunFrames(scene, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "late.Awake", "late.OnEnable",
                                             "a.Start", "late.Start", "a.Update", "late.Update"}));
    log.clear();
    hidden.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
    RunFrames(scene, 1);
    // Probe logs just its first Update, so "a" and "late" add nothing in this frame and the last
    // entry belongs to the hidden one.
    EXPECT_EQ(log.back(), "hidden.Update");
}

TEST(SceneLifecycle, SetActiveAndSetEnabledSendOnEnableAndOnDisable) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& parent = scene.CreateObject("Panel");
    GameObject& child = scene.CreateObject("Button", &parent.transform);
    Probe* p = child.AddComponent<Probe>(&log, "button");
    scene.Begin();
    log.clear();
    parent.SetActive(false);
    parent.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"button.OnDisable"})) << "once, through the parent";
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log.size(), 1u) << "the child itself is still off";
    child.SetActive(true);
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"button.OnDisable", "button.OnEnable", "button.OnDisable",
                                             "button.OnEnable"}));
    // Gives the component some updates first, so that the unchanged count below cannot be a plain
    // zero.
    RunFrames(scene, 3);
    p->SetEnabled(false);
    const int updates = p->updates;
    RunFrames(scene, 3);
    EXPECT_EQ(p->updates, updates) << "a disabled component is not updated";
}

TEST(SceneDestroy, DestroyIsDeferredToTheEndOfTheFrameAndChildrenGoWithTheParent) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& fielder = scene.CreateObject("Fielder", nullptr, "Fielder");
    GameObject& shadow = scene.CreateObject("Shadow", &fielder.transform);
    shadow.AddComponent<Probe>(&log, "shadow");
    struct Killer : Component {
        GameObject* victim = nullptr;
        bool sawItAfter = false;
        void Update() override {
            if (victim == nullptr) return;
            // Shadow was created before Placing and has already been updated in this pass, which
            // is why its Update comes before OnDisable in the log.
            scene().Destroy(*victim);
            // Still in memory until the frame ends, though no longer found.
            sawItAfter = victim->name == "Fielder" && scene().Find("Fielder") == nullptr;
            victim = nullptr;
        }
    };
    Killer* k = scene.CreateObject("Placing").AddComponent<Killer>();
    k->victim = &fielder;
    RunFrames(scene, 1);
    EXPECT_TRUE(k->sawItAfter);
    EXPECT_EQ(scene.objects().size(), 1u) << "both gone at the end of the frame";
    EXPECT_EQ(scene.FindWithTag("Fielder"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"shadow.Awake", "shadow.OnEnable", "shadow.Start",
                                             "shadow.Update", "shadow.OnDisable", "shadow.OnDestroy"}));
}

TEST(SceneDestroy, ComponentsAddedDuringAFrameStartOnTheNext) {
    std::vector<std::string> log;
    Scene scene;
    struct Spawner : Component {
        std::vector<std::string>* log = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            // Limits the spawner to one coin; otherwise each frame would create another and mix
            // its calls into the log.
            done = true;
            scene().CreateObject("Coin").AddComponent<Probe>(log, "coin");
        }
    };
    scene.CreateObject("Spawner").AddComponent<Spawner>()->log = &log;
    RunFrames(scene, 1);
    // The coin wakes inside the spawner's Update, but its Start and Update wait for the second
    // frame, although it was added while the update pass was still running.
    EXPECT_EQ(log, (std::vector<std::string>{"coin.Awake", "coin.OnEnable"}));
    RunFrames(scene, 1);
    EXPECT_EQ(log.back(), "coin.Update");
}
