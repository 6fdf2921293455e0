/*
 * Drives an animator through a scene and checks which sprite it shows as its integer parameter and
 * the game clock change. A small fixture holds three clips for one parameter and records the
 * sprites announced through the callback. Setting a parameter picks a clip; stepping the scene
 * moves through its frames. The last test loads states from JSON and checks both the faults
 * reported and what still plays.
 */
#include "platform/runtime/Animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/DataFile.h"
#include "platform/runtime/Scene.h"

namespace {

AnimationClip Clip(std::vector<AnimationClip::Frame> frames, bool loop = true) {
    return {std::move(frames), loop};
}

struct Figure {
    Scene scene;
    Animator* animator;
    std::vector<std::string> shown;

    Figure() {
        animator = scene.CreateObject("Batsman").AddComponent<Animator>();
        animator->AddState("changeState", 7, Clip({{"Run1", 0.25f}, {"Run2", 0.25f}, {"Run3", 0.5f}}));
        animator->AddState("changeState", 8, Clip({{"Batsman_Back", 1}}));
        animator->AddState("changeState", 9, Clip({{"Dive1", 0.25f}, {"Dive2", 0.25f}}, false));
        // The callback keeps a pointer to this fixture, so a Figure must stay where it was built.
        animator->OnSpriteChanged([this](const std::string& s) { shown.push_back(s); });
        scene.Begin();
    }
    void Run(float seconds) {
        // A sixteenth of a second is exact in binary, so frame ends are hit exactly; the small
        // margin keeps rounding from adding a step. Run(0.25f) makes four steps.
        for (float t = 0; t < seconds - 1e-4f; t += 0.0625f) scene.Step(0.0625f);
    }
};

}  // namespace

TEST(Animator, PlaysItsClipsFramesOverTimeLoopingOrHolding) {
    Figure f;
    EXPECT_EQ(f.animator->currentSprite(), "");
    f.animator->SetInteger("changeState", 7);
    EXPECT_EQ(f.animator->currentSprite(), "Run1") << "a new clip shows its first frame at once";
    struct Sample {
        // Seconds since the sample before. The clip lasts 1 s, so the running times 0.125, 0.375,
        // 0.625, 0.875 and 1.125 end 0.125 s into the second round.
        float after;
        const char* sprite;
    } samples[] = {{0.125f, "Run1"}, {0.25f, "Run2"}, {0.25f, "Run3"}, {0.25f, "Run3"}, {0.25f, "Run1"}};
    for (const Sample& s : samples) {
        f.Run(s.after);
        EXPECT_EQ(f.animator->currentSprite(), s.sprite);
    }
    f.animator->SetInteger("changeState", 9);
    f.Run(2);
    EXPECT_EQ(f.animator->currentSprite(), "Dive2") << "a clip that does not loop holds its last frame";
    // Only changes are announced: Run3 spans two samples and Dive2 is held for 1.75 s, yet both
    // appear once.
    EXPECT_EQ(f.shown, (std::vector<std::string>{"Run1", "Run2", "Run3", "Run1", "Dive1", "Dive2"}));
}

TEST(Animator, TheSameValueDoesNotRestartAndAValueWithoutAClipKeepsTheCurrentOne) {
    Figure f;
    f.animator->SetInteger("changeState", 7);
    // This is 0.125 s into Run2, so a restart by the repeated value would show as Run1.
    f.Run(0.375f);
    f.animator->SetInteger("changeState", 7);
    EXPECT_EQ(f.animator->currentSprite(), "Run2");
    f.animator->SetInteger("changeState", 42);
    EXPECT_EQ(f.animator->GetInteger("changeState"), 42);
    f.Run(0.25f);
    EXPECT_EQ(f.animator->currentSprite(), "Run3") << "still running the same clip";
    f.animator->SetInteger("changeState", 7);
    EXPECT_EQ(f.animator->currentSprite(), "Run1") << "back to 7 from another value: restarts";
    EXPECT_EQ(f.animator->GetInteger("unknown"), 0);
}

TEST(Animator, DisabledItStandsStillAndGameTimeDrivesIt) {
    Figure f;
    f.animator->SetInteger("changeState", 7);
    f.animator->SetEnabled(false);
    f.Run(0.5f);
    EXPECT_EQ(f.animator->currentSprite(), "Run1");
    f.animator->SetInteger("changeState", 8);
    EXPECT_EQ(f.animator->currentSprite(), "Run1") << "switched off, it writes nothing";
    f.animator->SetEnabled(true);
    EXPECT_EQ(f.animator->currentSprite(), "Batsman_Back");

    f.animator->SetInteger("changeState", 7);
    f.scene.time().timeScale = 0;
    f.Run(1);
    EXPECT_EQ(f.animator->currentSprite(), "Run1");
    f.scene.time().timeScale = 0.5f;
    // Half a second at half speed is 0.25 s of game time, just the end of Run1, and a frame's end
    // already shows the next.
    f.Run(0.5f);
    EXPECT_EQ(f.animator->currentSprite(), "Run2");
}

TEST(Animator, LoadsItsStatesFromDataAndLeavesOutWhatItCannotRead) {
    const auto json = nlohmann::json::parse(R"({
        "parameter": "FielderState",
        "states": {
            "1": {"frames": [{"sprite": "Fielder_Side1", "seconds": 0.25}, {"sprite": "Fielder_Side2"}]},
            "6": {"loop": false, "frames": [{"sprite": "Fielder_Stand", "seconds": -1}, {"seconds": 2}]},
            "x": {"frames": []},
            "4": {"frames": "nope"}
        },
        "colour": "red"
    })");
    // The states come from the JSON above, not from this absent file. It is loaded before the
    // capture starts, so any complaint about it is not among those examined.
    const DataFile file = DataFile::Load("no-such-animations.json");
    testing::internal::CaptureStderr();
    Figure f;
    f.animator->Load(file, json, "fielder");
    const std::string problems = testing::internal::GetCapturedStderr();
    EXPECT_NE(problems.find("fielder.colour"), std::string::npos) << problems;
    EXPECT_NE(problems.find("fielder.states.x"), std::string::npos) << problems;
    EXPECT_NE(problems.find("fielder.states.6.frames[0].seconds"), std::string::npos) << problems;
    EXPECT_NE(problems.find("fielder.states.6.frames[1].sprite"), std::string::npos) << problems;
    EXPECT_NE(problems.find("fielder.states.4.frames"), std::string::npos) << problems;

    f.animator->SetInteger("FielderState", 1);
    f.Run(0.25f);
    EXPECT_EQ(f.animator->currentSprite(), "Fielder_Side2");
    f.Run(0.125f);
    EXPECT_EQ(f.animator->currentSprite(), "Fielder_Side1")
        << "a frame without seconds lasts 0.1 s: round at 0.35 s";
    // The bad length does not cost the frame its place: its sprite is still shown.
    f.animator->SetInteger("FielderState", 6);
    EXPECT_EQ(f.animator->currentSprite(), "Fielder_Stand");
}
