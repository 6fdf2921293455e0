#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IAdverts.h"
#include "core/IGUIControl.h"
#include "core/Keys.h"
#include "core/MatchHarness.h"
#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRect.h"
#include "scene/GameOverAssembly.h"
#include "scene/ReviewAssembly.h"
#include "scene/ScreensAssembly.h"
#include "ui/AndroidBackButton.h"
#include "ui/DRSControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/ThirdUmpireControl.h"

// The switchboard as far as the review and the game-over screen need it: it hands the match flow's
// screen changes to the real screens, as the GUI controller does.
class ForwardingGUI : public Component, public IGUIControl {
public:
    std::vector<std::string> calls;

    void ShowStartAnimation(float) override {}
    void ToggleLevel(bool, int, int, const std::string&, int) override {
        calls.emplace_back("ToggleLevel");
        Hide();
    }
    void DeactivateStoreObject() override {}
    void ToggleHUD(bool) override {
        calls.emplace_back("ToggleHUD");
        Hide();
    }
    void ToggleGameOver(bool show, int score) override {
        calls.emplace_back("ToggleGameOver");
        if (ThirdUmpireControl::instance != nullptr) ThirdUmpireControl::instance->SetState(-1);
        if (GameOverGUIControl* over = GameOverGUIControl::instance; over != nullptr && show) {
            over->SetState(1);
            over->SetScore(score);
        }
    }
    void ToggleThirdUmpire(bool isOut) override {
        calls.emplace_back(isOut ? "ToggleThirdUmpire(out)" : "ToggleThirdUmpire(not out)");
        if (ThirdUmpireControl::instance != nullptr) ThirdUmpireControl::instance->SetState(isOut ? 1 : 2);
    }
    void TogglePanel(bool) override {}
    void Active_DRS_ThirdUmpire() override {
        if (ThirdUmpireControl::instance != nullptr) ThirdUmpireControl::instance->DRSViewAdButton();
    }

private:
    void Hide() {
        if (ThirdUmpireControl::instance != nullptr) ThirdUmpireControl::instance->SetState(-1);
        if (GameOverGUIControl::instance != nullptr) GameOverGUIControl::instance->SetState(-1);
    }
};

// Rewarded videos that are ready or not, as the test says.
class FakeAdverts : public Component, public IAdverts {
public:
    bool ready = false;
    int shown = 0;
    bool CanShowVideoAd() const override { return ready; }
    void ShowIncentivisedVideoAdd() override { ++shown; }
};

// The match flow with the real third-umpire display, review offer, game-over screen and back key
// on a canvas, an economy holding coins, and adverts that are ready or not. One scene at a time:
// the controllers find each other through their instances.
class ReviewHarness : public MatchHarness {
public:
    EconomyStore economy;
    ForwardingGUI* screens = nullptr;
    FakeAdverts* adverts = nullptr;
    ThirdUmpireControl* umpire = nullptr;
    DRSControl* offer = nullptr;
    GameOverGUIControl* over = nullptr;
    AndroidBackButton* back = nullptr;
    UIEventSystem* events = nullptr;

    // The match flow's objects as the match harness makes them, then the screens, all before the
    // scene begins so that every controller finds the others when it wakes.
    void Build(uint64_t seed = 7) {
        scene = std::make_unique<Scene>(seed);
        Scene& s = *scene;
        Services& sv = s.services();
        sv.prefs = &prefs;
        sv.analytics = &analytics;
        sv.clock = &clock;
        sv.notifier = &notifier;
        sv.economy = &economy;
        UIBuilder ui(s);
        UICanvas& canvas = ui.Canvas();
        events = canvas.gameObject().GetComponent<UIEventSystem>();
        cam = s.CreateObject("Camera", nullptr, "MainCamera").AddComponent<FakeCamera>();
        screens = s.CreateObject("GUI", nullptr, "GUI").AddComponent<ForwardingGUI>();
        gui = s.CreateObject("RecordedGUI").AddComponent<FakeGUI>();
        bowler = s.CreateObject("Bowler", nullptr, "Bowler").AddComponent<FakeBowl>();
        s.CreateObject("Analytics").AddComponent<Analytics>();
        s.CreateObject("Tutorial").AddComponent<TutorialControl>();
        levels = s.CreateObject("LevelGenerator").AddComponent<LevelGenerator>();
        GameObject& flow = s.CreateObject("GameState");
        gst = flow.AddComponent<GST>();
        gst->stressTable = StressData::BuiltInTable();
        overLog = flow.AddComponent<OverLog>();
        time = s.CreateObject("TimeControl").AddComponent<TimeControl>();
        adverts = s.CreateObject("Adverts").AddComponent<FakeAdverts>();
        AssembleReview(s, canvas.gameObject());
        AssembleGameOver(s, canvas.gameObject());
        AssembleBackKey(s, canvas.gameObject(), SceneOptions{});
        s.Begin();
        umpire = ThirdUmpireControl::instance;
        offer = s.FindComponent<DRSControl>();
        over = GameOverGUIControl::instance;
        back = AndroidBackButton::instance;
        Frame();
    }

    // Coins the player holds from now on.
    void SetCoins(int coins) {
        const int now = economy.GetBalance(Store::GOLD_COIN_ID);
        if (coins > now) economy.Give(Store::GOLD_COIN_ID, coins - now);
        if (coins < now) economy.Take(Store::GOLD_COIN_ID, now - coins);
    }
    int Coins() const { return economy.GetBalance(Store::GOLD_COIN_ID); }
    int Key(IntKey key) const { return prefs.GetInt(std::string(key.name), key.defaultValue); }

    // Plays to the first ball of an over (through the level screen).
    void StartOver() {
        ASSERT_TRUE(RunUntilState(GST::GAME_LEVEL, 60));
        Run(1);
        gst->SetState(GST::GAME_PLAY);
        Frame();
    }
    bool Shown(const GameObject* o) const { return o != nullptr && o->activeInHierarchy(); }
    // Taps the middle of an element, as a player does.
    void Tap(const GameObject* o) {
        const Vector2 at = o->GetComponent<UIRect>()->ScreenPosition();
        scene->input().AddTouch({TouchEvent::Phase::Down, at, 0});
        scene->input().AddTouch({TouchEvent::Phase::Up, at, 0});
        Frame();
    }
    void PressBack() {
        scene->input().PressBack();
        Frame();
    }
};

// The next launch of the game: a new scene over the same save, the old one gone first.
inline std::unique_ptr<ReviewHarness> Relaunch(ReviewHarness& from) {
    auto next = std::make_unique<ReviewHarness>();
    next->prefs = from.prefs;
    from.scene.reset();
    next->Build();
    return next;
}
