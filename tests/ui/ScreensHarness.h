#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SceneStepper.h"
#include "core/GST.h"
#include "core/IObjectiveScript.h"
#include "core/ISaveObjectiveData.h"
#include "core/ISocialControl.h"
#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"
#include "scene/SceneAssembly.h"
#include "ui/GUIControl.h"
#include "ui/HUDControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/MeterUIscript.h"

// A leaderboard with a rival to beat, or nobody ("none").
class FakeSocial : public Component, public ISocialControl {
public:
    Target target;
    int targetScore = -1;
    bool signedIn = false;
    // DoSignIn only counts the request; signedIn stays as the test set it, so IsSignedIn does not
    // turn true by itself.
    int signIns = 0;
    void CheckRankNow(int) override {}
    void PostScore(int) override {}
    void PostWinStreak(int) override {}
    void LoadScoreList(bool) override {}
    Target GetNextTarget() const override { return target; }
    int GetTargetScore() const override { return targetScore; }
    bool IsSignedIn() const override { return signedIn; }
    void DoSignIn() override { ++signIns; }
};

// Objectives with the banner lines the test gives.
class FakeObjectives : public Component, public IObjectiveScript, public ISaveObjectiveData {
public:
    // Empty unless the test fills it, in which case CompleteFirstObjective hands the lines back
    // unchanged.
    std::vector<std::string> lines;
    void StartTimer_Objective() override {}
    std::vector<std::string> CompleteFirstObjective() override { return lines; }
    void ResetPerGameData() override {}
    void UpdateRuns(int) override {}
    void UpdatePerfectRuns(int) override {}
    void UpdateWinMatches(int) override {}
    void UpdateOverthrowRuns(int) override {}
    void UpdateFourRuns(int) override {}
    void UpdateRighthandRuns(int) override {}
    void UpdateLefthandRuns(int) override {}
    void UpdateWinMatchesWithoutSlowRuns(int) override {}
    void UpdateDotBalls(int) override {}
    void ResetAllGameData() override {}
    void UpdateSixes(int) override {}
    void UpdateRighthandBatsmenSix(int) override {}
    void UpdateLefthandBatsmenSix(int) override {}
    void UpdateTakeShortRuns(int) override {}
    void ObjectiveReward() override {}
    // No reward ever falls due, so objectives cannot add a reward to a test's flow.
    bool RewardDue() const override { return false; }
};

// The design events that were sent.
class RecordedAnalytics : public AnalyticsService {
public:
    // In the order sent; the value is empty for an event that carried none.
    std::vector<std::pair<std::string, std::optional<float>>> events;
    void DesignEvent(const std::string& name, std::optional<float> value) override {
        events.emplace_back(name, value);
    }
    // Counts exact names only; CountStarting takes a whole family of events.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.first == name ? 1 : 0;
        return n;
    }
    int CountStarting(const std::string& prefix) const {
        int n = 0;
        // With the search position fixed at 0, rfind can match only at the start of the name. For
        // the prefix "a", the events "a:x", "a:y" and "b:a" count 2.
        for (const auto& e : events) n += e.first.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// The whole match scene, headless at the frame rate, with a fresh in-memory save and economy, a
// leaderboard and objectives the test controls, and taps on the screens' buttons where a player
// sees them. `before` runs before the scene is assembled (to seed the save).
struct ScreensHarness : SceneStepper {
    // The scene holds plain pointers to these three services. They are declared before it, so they
    // are destroyed after it and outlive everything in the scene.
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    RecordedAnalytics analytics;
    Scene scene;
    FakeSocial* social = nullptr;
    FakeObjectives* objectives = nullptr;

    explicit ScreensHarness(uint64_t seed = 5, const std::function<void(MemoryKeyValueStore&)>& before = {},
                            bool autoplay = false)
        : SceneStepper(scene, Clock::Real), scene(seed) {
        if (before) before(prefs);
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        scene.services().analytics = &analytics;
        social = scene.CreateObject("Leaderboards").AddComponent<FakeSocial>();
        objectives = scene.CreateObject("Objectives").AddComponent<FakeObjectives>();
        SceneOptions options;
        options.autoplay = autoplay;
        AssembleScene(scene, options);
    }

    GUIControl& gui() const { return *GUIControl::instance; }
    HUDControl& hud() const { return *HUDControl::instance; }
    LevelGUIControl& level() const { return *LevelGUIControl::instance; }
    GST& gst() const { return *GST::instance; }

    // A tap where the piece is on the screen, as the window sends it.
    void TapOn(const GameObject* piece) {
        if (piece == nullptr) return;
        const UIRect* rect = piece->GetComponent<UIRect>();
        if (rect == nullptr) return;
        const Vector2 at = rect->ScreenPosition();
        scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
        Frame();
        scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        Frame();
    }
    // Shown on the screen: itself and every parent active.
    static bool Visible(const GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    static std::string TextOf(const GameObject* o) { return ScreenParts::Text(o); }
};
