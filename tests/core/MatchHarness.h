#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GST.h"
#include "core/IBowl.h"
#include "core/ICamera.h"
#include "core/IGUIControl.h"
#include "core/OverLog.h"
#include "levels/LevelGenerator.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/Notifier.h"
#include "platform/services/SettableClock.h"
#include "services/Analytics.h"
#include "tutorial/TutorialControl.h"

// A camera whose every turn takes `zoomSeconds` of game time, then calls its completion.
class FakeCamera : public Component, public ICamera {
public:
    float zoomSeconds = 1.0f;
    std::vector<std::string> calls;
    std::vector<double> callTimes;

    void StartFollowing() override { Record("StartFollowing"); }
    void DontFollow() override { Record("DontFollow"); }
    void StartZooming(callback cb) override {
        Record("StartZooming");
        Finish(std::move(cb));
    }
    Vector3 GetPosition() const override { return {}; }
    bool IsAtInitialPos() const override { return true; }
    void StartZoomingToPitch() override { Record("StartZoomingToPitch"); }
    void StartZoomingToScore(callback cb) override {
        Record("StartZoomingToScore");
        Finish(std::move(cb));
    }
    void TempZooming() override {}

private:
    void Record(const char* name) {
        calls.emplace_back(name);
        callTimes.push_back(scene().time().time);
    }
    void Finish(callback cb) {
        if (!cb) return;
        Invoke("zoom" + std::to_string(calls.size()), zoomSeconds, std::move(cb));
    }
};

// Records every screen switch with the game time it came at.
class FakeGUI : public Component, public IGUIControl {
public:
    struct Call {
        std::string name;
        double time;
        int a = 0;
        int b = 0;
    };
    std::vector<Call> calls;

    void ShowStartAnimation(float t) override { Record("ShowStartAnimation", static_cast<int>(t)); }
    void ToggleLevel(bool, int st, int score, const std::string&, int) override {
        Record("ToggleLevel", st, score);
    }
    void DeactivateStoreObject() override {}
    void ToggleHUD(bool) override { Record("ToggleHUD"); }
    void ToggleGameOver(bool show, int score) override { Record("ToggleGameOver", show ? 1 : 0, score); }
    void ToggleThirdUmpire(bool isOut) override { Record("ToggleThirdUmpire", isOut ? 1 : 0); }
    void TogglePanel(bool em) override { Record("TogglePanel", em ? 1 : 0); }
    void Active_DRS_ThirdUmpire() override {}

    const Call* Last(const std::string& name) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Call& c : calls) n += c.name == name ? 1 : 0;
        return n;
    }

private:
    void Record(const char* name, int a = 0, int b = 0) {
        calls.push_back({name, scene().time().time, a, b});
    }
};

// A bowler that always bowls the ball it is asked for.
class FakeBowl : public Component, public IBowl {
public:
    std::vector<float> bowled;
    bool overThrow = false;
    bool bowl(float runs, float) override {
        bowled.push_back(runs);
        return true;
    }
    void resetBatsmen(bool) override {}
    bool checkOverThrow() const override { return overThrow; }
    int GetCurrentRuns() const override { return bowled.empty() ? 0 : static_cast<int>(bowled.back()); }
};

class FakeNotifier : public Notifier {
public:
    struct Scheduled {
        int id;
        float delay;
        std::string title, message;
    };
    std::vector<Scheduled> scheduled;
    std::vector<int> cancelled;
    void ScheduleNotification(int id, float delay, const std::string& title,
                              const std::string& message) override {
        scheduled.push_back({id, delay, title, message});
    }
    void CancelNotification(int id) override { cancelled.push_back(id); }
};

// The match flow in a real scene: the controller, the over planning, time control, analytics and the
// tutorial hooks, with a recording camera, GUI and bowler. Frames are 1/60 s of game time.
class MatchHarness {
public:
    MemoryKeyValueStore prefs;
    AnalyticsRecorder analytics;
    SettableClock clock{LocalTime::FromCivil(2026, 6, 1, 12, 0, 0)};
    FakeNotifier notifier;
    std::unique_ptr<Scene> scene;
    GST* gst = nullptr;
    LevelGenerator* levels = nullptr;
    TimeControl* time = nullptr;
    OverLog* overLog = nullptr;
    FakeCamera* cam = nullptr;
    FakeGUI* gui = nullptr;
    FakeBowl* bowler = nullptr;

    // Builds and begins the scene; the first frame runs the controllers' Start.
    void Build(uint64_t seed = 7) {
        scene = std::make_unique<Scene>(seed);
        Services& s = scene->services();
        s.prefs = &prefs;
        s.analytics = &analytics;
        s.clock = &clock;
        s.notifier = &notifier;
        cam = scene->CreateObject("Camera", nullptr, "MainCamera").AddComponent<FakeCamera>();
        gui = scene->CreateObject("GUI", nullptr, "GUI").AddComponent<FakeGUI>();
        bowler = scene->CreateObject("Bowler", nullptr, "Bowler").AddComponent<FakeBowl>();
        scene->CreateObject("Analytics").AddComponent<Analytics>();
        scene->CreateObject("Tutorial").AddComponent<TutorialControl>();
        GameObject& flow = scene->CreateObject("GameState");
        gst = flow.AddComponent<GST>();
        gst->stressTable = StressData::BuiltInTable();
        overLog = flow.AddComponent<OverLog>();
        levels = scene->CreateObject("LevelGenerator").AddComponent<LevelGenerator>();
        time = scene->CreateObject("TimeControl").AddComponent<TimeControl>();
        scene->Begin();
        Frame();
    }

    void Frame() { scene->Step(1.0f / FRAME_RATE); }
    // Steps whole frames until `seconds` more of game time have passed.
    void Run(double seconds) {
        const double until = scene->time().time + seconds - 1e-6;
        while (scene->time().time < until) Frame();
    }
    // Steps until the state is reached, at most `limit` seconds; true when it was.
    bool RunUntilState(int state, double limit = 30) {
        const double until = scene->time().time + limit;
        while (gst->CurrentState() != state && scene->time().time < until) Frame();
        return gst->CurrentState() == state;
    }
    double Now() const { return scene->time().time; }

    // Bowls the next ball and scores n runs on it.
    void BowlAndScore(int n) {
        levels->ThrowBall();
        for (int i = 0; i < n; ++i) levels->incrementScore(1);
    }
    // Plays the current over to a win: every ball scores what it allows.
    void WinOver() {
        while (!levels->gameWon && levels->currentBall < static_cast<int>(levels->runs.size())) {
            const int planned = static_cast<int>(levels->runs[static_cast<size_t>(levels->currentBall)]);
            BowlAndScore(std::max(planned, 1));
            if (levels->gameWon) break;
            bool showThird = true;
            levels->redrawOver(showThird);
        }
    }
    // Plays the current over to a loss: no ball scores.
    void LoseOver() {
        while (gst->CurrentState() == GST::GAME_PLAY) {
            levels->ThrowBall();
            bool showThird = true;
            levels->redrawOver(showThird);
        }
    }
};
