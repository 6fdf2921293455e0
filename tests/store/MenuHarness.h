#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "CanvasShots.h"
#include "SceneStepper.h"
#include "core/GST.h"
#include "core/Keys.h"
#include "core/Store.h"
#include "levels/TeamHandler.h"
#include "platform/art/ArtLibrary.h"
#include "platform/render/Window.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/LocalAdvertService.h"
#include "platform/services/SettableClock.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIText.h"
#include "scene/SceneAssembly.h"
#include "store/AdControl.h"
#include "store/AdvertCard.h"
#include "store/STI.h"
#include "ui/AndroidBackButton.h"
#include "ui/GUIControl.h"
#include "ui/GameMenu.h"
#include "ui/LevelGUIControl.h"
#include "ui/art/RegisterGameArt.h"

// The whole match scene with the local advert service and a clock the test sets, headless at the
// game's frame rate over an in-memory save with an economy. With ZINTARA_MENU_SHOTS naming a folder,
// Shot() saves the frame as a player would see it.
struct MenuHarness : SceneStepper {
    ArtLibrary art;
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    LocalAdvertService adverts;
    SettableClock clock;
    Scene scene;

    explicit MenuHarness(int coins = 0, uint64_t seed = 5,
                         const std::function<void(MenuHarness&)>& before = {}, SceneOptions options = {})
        : SceneStepper(scene, Clock::Frames), scene(seed) {
        RegisterGameArt(art);
        scene.services().pictures = &art;
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        scene.services().adverts = &adverts;
        scene.services().clock = &clock;
        Store::InitialiseEconomy(&economy);
        if (coins > 0) economy.Give(Store::GOLD_COIN_ID, coins);
        // The guided tutorial is behind this player.
        prefs.SetInt(std::string(Keys::CurrentTutorialState.name), 1);
        if (before) before(*this);
        AssembleScene(scene, options);
        // Past the intro, at the level screen before the first game.
        RunUntil(
            [] {
                return LevelGUIControl::instance != nullptr && Shown(LevelGUIControl::instance->TapButton);
            },
            30);
    }

    static std::string TextOf(const UIText* t) { return t != nullptr ? t->text : ""; }
    static float Opacity(const GameObject* o) {
        const auto* image = o != nullptr ? o->GetComponent<UIImage>() : nullptr;
        return image != nullptr ? image->opacity : -1;
    }
    // A player's tap on the middle of an element, then a frame.
    void Press(const GameObject* o) {
        const Vector2 at = o->GetComponent<UIRect>()->ScreenPosition();
        scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
        scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        Frame();
    }
    void PressBack() {
        scene.input().PressBack();
        Frame();
    }
    int BackState() const { return AndroidBackButton::instance->GetCurrentState(); }
    void SetBackState(int s) { AndroidBackButton::instance->SetCurrentState(s); }
    int Coins() const { return economy.GetBalance(Store::GOLD_COIN_ID); }
    int Dives() const { return economy.GetBalance(Store::DIVE_ID); }
    int Key(IntKey k) const { return prefs.GetInt(std::string(k.name), k.defaultValue); }
    bool Owns(TeamID t) const { return economy.GetBalance(STI::GetTeamID(t)) > 0; }
    TeamID Batting() const { return TeamHandler::instance->GetStoredBatsmen(); }
    int OwnedTeams() const {
        int n = 0;
        for (int t = 1; t <= 64; ++t) n += Owns(static_cast<TeamID>(t)) ? 1 : 0;
        return n;
    }

    // The game-over block comes up as after a lost over: the main menu with it.
    GameMenu& ShowMenu() {
        SetBackState(AndroidBackButton::TEMP);
        GUIControl::instance->TogglePanel(true);
        Run(0.1);
        return *GameMenu::instance;
    }
    // A real game over: the match starts from the level screen, its over is lost, and the game-over
    // block comes up with the main menu (the level screen gone from under it).
    GameMenu* LoseOver() {
        Press(LevelGUIControl::instance->TapButton);
        if (!RunUntil([] { return GST::instance->CurrentState() == GST::GAME_PLAY; }, 10)) return nullptr;
        GST::instance->GoToGameOver();
        const bool up = RunUntil(
            [this] {
                return GameMenu::instance != nullptr && GameMenu::instance->isActiveAndEnabled() &&
                       GameMenu::instance->mainMenuIn() && BackState() == AndroidBackButton::GAME_OVER;
            },
            30);
        return up ? GameMenu::instance : nullptr;
    }
    void HideMenu() {
        GUIControl::instance->TogglePanel(false);
        Run(1);
    }
    AdvertCard& Card() { return *scene.FindComponent<AdvertCard>(); }

    void Shot(const std::string& name) { shots_.Take(scene, art, name); }

private:
    CanvasShots shots_{"ZINTARA_MENU_SHOTS"};
};
