#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "CanvasShots.h"
#include "SceneStepper.h"
#include "core/GST.h"
#include "core/Store.h"
#include "levels/TeamHandler.h"
#include "platform/art/ArtLibrary.h"
#include "platform/render/Window.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIRenderer.h"
#include "scene/SceneAssembly.h"
#include "store/STI.h"
#include "store/StoreControl.h"
#include "ui/AndroidBackButton.h"
#include "ui/LevelGUIControl.h"
#include "ui/art/RegisterGameArt.h"

// The whole match scene with the game's art (the store counts only the cards the art draws), headless
// at the game's frame rate over an in-memory save with an economy. With ZINTARA_STORE_SHOTS naming a
// folder, Shot() saves the frame as a player would see it.
struct StoreHarness : SceneStepper {
    ArtLibrary art;
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    Scene scene;
    // The figures wear their teams' sheets (a headless run paints none).
    bool windowed = false;

    // The built-in player's skill when it plays.
    float skill = 0.8f;

    explicit StoreHarness(uint64_t seed = 3, bool autoplay = false,
                          const std::function<void(StoreHarness&)>& beforeAssembly = {})
        : SceneStepper(scene, Clock::Frames), scene(seed) {
        RegisterGameArt(art);
        scene.services().pictures = &art;
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        Store::InitialiseEconomy(&economy);
        if (beforeAssembly) beforeAssembly(*this);
        SceneOptions o;
        o.autoplay = autoplay;
        o.headless = !windowed;
        o.autoplaySkill = skill;
        AssembleScene(scene, o);
    }

    // A player's tap on the middle of an element, then a frame.
    void Press(const GameObject* o) {
        const Vector2 at = o->GetComponent<UIRect>()->ScreenPosition();
        scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
        scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        Frame();
    }
    void PressKey(Key k) {
        scene.input().PressKey(k);
        Frame();
    }
    void PressBack() {
        scene.input().PressBack();
        Frame();
    }
    int BackState() const { return AndroidBackButton::instance->GetCurrentState(); }
    int Balance(const std::string& id) const { return economy.GetBalance(id); }
    bool Owns(TeamID t) const { return Balance(STI::GetTeamID(t)) > 0; }
    TeamID Batting() const { return TeamHandler::instance->GetStoredBatsmen(); }
    // The level screen before the first game, its menu up.
    bool ToMainMenu() {
        return RunUntil(
            [] {
                return StoreControl::instance != nullptr && AndroidBackButton::instance != nullptr &&
                       AndroidBackButton::instance->GetCurrentState() == AndroidBackButton::MAIN_MENU &&
                       LevelShown();
            },
            30);
    }
    static bool LevelShown();

    void Shot(const std::string& name) { shots_.Take(scene, art, name); }

private:
    CanvasShots shots_{"ZINTARA_STORE_SHOTS"};
};

inline bool StoreHarness::LevelShown() {
    return LevelGUIControl::instance != nullptr && Shown(LevelGUIControl::instance->TapButton) &&
           LevelGUIControl::instance->menuIn();
}
