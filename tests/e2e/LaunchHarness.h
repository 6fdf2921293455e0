#pragma once

#include <functional>
#include <string>

#include "RecordedScreensHarness.h"
#include "platform/runtime/AppControl.h"
#include "ui/AndroidBackButton.h"
#include "ui/AskPanel.h"
#include "ui/LevelGUIControl.h"

// The game's window as the scene sees it: it may quit.
class DesktopApp : public AppControl {
public:
    int quits = 0;
    int backgrounds = 0;
    void SendToBackground() override { ++backgrounds; }
    bool CanQuit() const override { return true; }
    void Quit() override { ++quits; }
};

// The real scene launched by a player in the game's window, over a save the test may fill first.
struct Launch : RecordedScreensHarness {
    explicit Launch(DesktopApp& app, uint64_t seed = 21,
                    const std::function<void(MemoryKeyValueStore&)>& saved = {})
        : RecordedScreensHarness(seed, false, nullptr, 0, [&](RecordedScreensHarness& h) {
              h.scene.services().app = &app;
              if (saved) saved(h.prefs);
          }) {}
    AskPanel& ask() { return *scene.FindComponent<AskPanel>(); }
    int Back() const { return AndroidBackButton::instance->GetCurrentState(); }
    void PressBack() {
        scene.input().QueueBack();
        Frame();
        Frame();
    }
    bool ToLevelScreen() {
        return RunUntil([&] { return Shown(LevelGUIControl::instance->TapButton); }, 30);
    }
    bool Asked(const std::string& question) {
        return RunUntil([&] { return ask().shown() && ask().question() == question; }, 10);
    }
};

// A save that has played and answered the first launch's question.
inline void KnowsTheGame(MemoryKeyValueStore& p) {
    p.SetInt("LearnToPlayAsked", 1);
    p.SetInt("FirstEverMatch", 1);
}
