/*
 * Runs two layout components on a pause screen with chosen objective settings and checks the
 * result once the screen is shown. PauseScreen stores the settings and hides the screen, a test
 * attaches its component and calls Begin, and Show activates the screen and steps the scene 20
 * frames. The settings and references must therefore be in place before Show.
 */
#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "ui/pauseScript.h"
#include "ui/tweeeen.h"

namespace {

struct PauseScreen {
    // Declared before the scene, which is given a pointer to it, so it is destroyed after the
    // scene.
    MemoryKeyValueStore prefs;
    Scene scene{3};
    GameObject& screen = scene.CreateObject("Pause");
    GameObject& block = scene.CreateObject("Centre", &screen.transform);
    GameObject& objectives = scene.CreateObject("Objectives", &screen.transform);

    PauseScreen(int gameOn, int allComplete) {
        scene.services().prefs = &prefs;
        prefs.SetInt("Objective_GameOn", gameOn);
        prefs.SetInt("Objective_AllComplete", allComplete);
        block.transform.localPosition = Vector3{0, 90, 0};
        screen.SetActive(false);
    }
    void Show() {
        screen.SetActive(true);
        for (int i = 0; i < 20; ++i) scene.Step(1.0f / FRAME_RATE);
    }
};

TEST(PauseLayout, CentreBlockMakesRoomForRunningObjectives) {
    struct Case {
        int gameOn, allComplete;
        float y;
        bool panel;
    };
    // Only a running game with unfinished objectives moves the block from 90 to 0 and shows the
    // panel; the other three pairs move it to 170.
    for (const Case c :
         {Case{1, 0, 0, true}, Case{1, 1, 170, false}, Case{0, 0, 170, false}, Case{0, 1, 170, false}}) {
        PauseScreen p(c.gameOn, c.allComplete);
        auto* layout = p.screen.AddComponent<pauseScript>();
        layout->centreBlock = &p.block;
        layout->objectivesPanel = &p.objectives;
        p.scene.Begin();
        p.Show();
        EXPECT_FLOAT_EQ(p.block.transform.localPosition.y, c.y) << c.gameOn << c.allComplete;
        EXPECT_EQ(p.objectives.activeSelf(), c.panel) << c.gameOn << c.allComplete;
    }
}

TEST(PauseLayout, CopyOnAnotherPanelHidesItselfWithoutObjectives) {
    for (const int gameOn : {0, 1}) {
        PauseScreen p(gameOn, 0);
        auto* layout = p.block.AddComponent<tweeeen>();
        layout->centreBlock = &p.block;
        p.scene.Begin();
        p.Show();
        EXPECT_EQ(p.block.activeSelf(), gameOn == 1);
        // The component was never given this panel, so it stays active in both cases.
        EXPECT_TRUE(p.objectives.activeSelf());
    }
}

}  // namespace
