#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ScreenShots.h"
#include "core/Keys.h"
#include "e2e/RecordedScreensHarness.h"
#include "field/CameraShake.h"
#include "field/ImpactFlash.h"
#include "platform/input/InputMapper.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"
#include "store/GiftControl.h"
#include "store/RotateCoin.h"
#include "store/StoreItemControl.h"
#include "store/TeamGen.h"
#include "ui/AndroidBackButton.h"
#include "ui/BobLoop.h"
#include "ui/CdControl.h"
#include "ui/GUIControl.h"
#include "ui/GameMenu.h"
#include "ui/HUDControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/SettingPanelControl.h"
#include "ui/SixVortle.h"
#include "ui/SlidePanelControl.h"
#include "ui/TextScaler.h"

// REDUCE MOTION and LARGER TEXT through the real scene: pressed by touch, mouse, keys and pad, kept in
// the save, and what they change on screen.
namespace {

enum class Way { Touch, Mouse, Keys, Pad };

// The real scene with its screens; the window's events go through the window's input mapping.
struct Game : RecordedScreensHarness {
    InputMapper mapper;
    explicit Game(uint64_t seed, const std::function<void(RecordedScreensHarness&)>& before = nullptr)
        : RecordedScreensHarness(seed, false, nullptr, 0, before) {}

    void Send(const SDL_Event& e) {
        mapper.BeginFrame(scene);
        mapper.Handle(e, scene);
        Frame();
    }
    void Click(const GameObject* o) {
        const Vector2 at = o->GetComponent<UIRect>()->ScreenPosition();
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = 0;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(scene.screenSize().y - at.y);
            Send(e);
        }
    }
    void KeyPress(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Send(e);
        e.type = SDL_KEYUP;
        Send(e);
    }
    void PadPress(SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        Send(e);
        e.type = SDL_CONTROLLERBUTTONUP;
        Send(e);
    }

    void ToLevelScreen() {
        ASSERT_TRUE(RunUntil([&] { return Shown(LevelGUIControl::instance->TapButton); }, 30));
        Run(0.5);
    }
    void OpenSettings() {
        Press(LevelGUIControl::instance->SettingPlay);
        ASSERT_TRUE(SettingPanelControl::instance->shown());
    }
    // Presses the shown button of the settings' row `row` (0 is SOUND) the given way; with the keys and
    // the pad the ring is walked down from the top of a freshly opened panel.
    void PressRow(Way way, int row, const GameObject* shown) {
        switch (way) {
            case Way::Touch:
                Press(shown);
                break;
            case Way::Mouse:
                Click(shown);
                break;
            case Way::Keys:
                for (int i = 0; i <= row; ++i) KeyPress(SDLK_DOWN);
                KeyPress(SDLK_RETURN);
                break;
            case Way::Pad:
                for (int i = 0; i <= row; ++i) PadPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                PadPress(SDL_CONTROLLER_BUTTON_A);
                break;
        }
        Run(0.1);
    }
    UIText* Title() const {
        return SettingPanelControl::instance->panel->FindDescendant("Title")->GetComponent<UIText>();
    }
};

constexpr int MOTION_ROW = 4;
constexpr int TEXT_ROW = 5;

const char* Name(Way w) {
    switch (w) {
        case Way::Touch:
            return "touch";
        case Way::Mouse:
            return "mouse";
        case Way::Keys:
            return "keys";
        case Way::Pad:
            return "pad";
    }
    return "";
}

TEST(CalmAndReading, BothSettingsFlipByEveryWayOfPressingAndAreKeptAcrossALaunch) {
    for (const Way way : {Way::Touch, Way::Mouse, Way::Keys, Way::Pad}) {
        SCOPED_TRACE(Name(way));
        std::vector<KeyValueStore::Entry> saved;
        {
            Game h(11);
            h.ToLevelScreen();
            h.OpenSettings();
            const SettingPanelControl& s = *SettingPanelControl::instance;
            // A fresh save: both off.
            EXPECT_TRUE(Game::Shown(s.MotionOFF));
            EXPECT_FALSE(Game::Shown(s.MotionON));
            EXPECT_TRUE(Game::Shown(s.TextOFF));
            const float normal = h.Title()->FittedFontSize();

            h.PressRow(way, MOTION_ROW, s.MotionOFF);
            EXPECT_EQ(h.Key("ReduceMotion"), 1);
            EXPECT_TRUE(Game::Shown(s.MotionON));
            EXPECT_FALSE(Game::Shown(s.MotionOFF));
            EXPECT_EQ(h.Key("LargerText"), 0) << "only the row pressed changed";

            // The keys' ring stays where it was: close and open again so the walk starts at the top.
            if (way == Way::Keys || way == Way::Pad) {
                h.Press(s.BackPlay);
                h.Run(0.3);
                h.OpenSettings();
            }
            h.PressRow(way, TEXT_ROW, s.TextOFF);
            EXPECT_EQ(h.Key("LargerText"), 1);
            EXPECT_TRUE(Game::Shown(s.TextON));
            EXPECT_FLOAT_EQ(h.Title()->FittedFontSize(), normal * h.scene.FindComponent<TextScaler>()->scale)
                << "the panel's own title grew at once";
            EXPECT_EQ(h.Key("ReduceMotion"), 1);
            ScreenShots shots(h.scene);
            if (shots.on() && way == Way::Touch) shots.Take(h.scene, "settings-larger-text");
            saved = h.prefs.All();
        }
        Game next(11, [&](RecordedScreensHarness& g) {
            for (const auto& e : saved) {
                if (e.isInt) g.prefs.SetInt(e.key, e.intValue);
            }
        });
        next.ToLevelScreen();
        next.OpenSettings();
        const SettingPanelControl& s = *SettingPanelControl::instance;
        EXPECT_TRUE(Game::Shown(s.MotionON)) << "kept across the launch";
        EXPECT_TRUE(Game::Shown(s.TextON));
        EXPECT_GT(next.Title()->FittedFontSize(), 44.0f) << "drawn larger from the first frame";
        // And off again, by the same way.
        next.PressRow(way, TEXT_ROW, s.TextON);
        EXPECT_EQ(next.Key("LargerText"), 0);
        EXPECT_FLOAT_EQ(next.Title()->FittedFontSize(), 44.0f);
    }
}

// Each bobbing loop's object's height and size, and its children's sizes (the strip's buttons), every
// frame over a stretch of play.
using Poses = std::map<std::pair<const GameObject*, int>, std::vector<float>>;

Poses Watch(Game& h, double seconds) {
    Poses poses;
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames; ++f) {
        h.Frame();
        for (const auto& o : h.scene.objects()) {
            if (o->destroyed() || !o->activeInHierarchy() || o->GetComponent<BobLoop>() == nullptr) continue;
            const Transform& t = o->transform;
            poses[{o.get(), 0}].push_back(t.localPosition.y);
            poses[{o.get(), 1}].push_back(t.localScale.x);
            for (const Transform* child : t.children())
                poses[{&child->gameObject(), 1}].push_back(child->localScale.x);
        }
    }
    return poses;
}

bool AnyMoved(const Poses& poses) {
    for (const auto& [what, values] : poses) {
        for (const float v : values) {
            // Half a pixel, a hundredth of the size: more than the screen's own rounding.
            if (std::abs(v - values.front()) > (what.second == 0 ? 0.5f : 0.01f)) return true;
        }
    }
    return false;
}

void ToGameOverMenu(Game& h) {
    h.ToLevelScreen();
    h.Press(LevelGUIControl::instance->TapButton);
    const auto* slide = h.scene.FindComponent<SlidePanelControl>();
    ASSERT_TRUE(h.RunUntil(
        [&] {
            return AndroidBackButton::instance->GetCurrentState() == IAndroidBackButton::GAME_OVER &&
                   Game::Shown(slide->mainButtons);
        },
        240));
}

// The commentator shown as a six shows him, over the HUD.
void ShowCommentator(SixVortle& vortle) {
    vortle.gameObject().SetActive(false);
    for (Transform* t = vortle.transform().parent(); t != nullptr; t = t->parent())
        t->gameObject().SetActive(true);
    vortle.gameObject().SetActive(true);
}

TEST(CalmAndReading, ReduceMotionStillsTheGameOverMenuAndStopsShakesAndFlashes) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduce motion on" : "reduce motion off");
        Game h(12, [&](RecordedScreensHarness& g) { g.prefs.SetInt("ReduceMotion", reduced ? 1 : 0); });
        ToGameOverMenu(h);
        // The menu has slid in.
        h.Run(2);
        EXPECT_EQ(AnyMoved(Watch(h, 5)), !reduced) << "the menu's buttons bob and pulse only with it off";

        // A six's shake of the view, its flash over the screen and the burst at the bat.
        auto* shake = h.scene.FindComponent<CameraShake>();
        ASSERT_NE(shake, nullptr);
        shake->Shake();
        bool turned = false;
        for (int f = 0; f < 20; ++f) {
            h.Frame();
            turned = turned || shake->camera->viewTurn.x != 0 || shake->camera->viewTurn.y != 0;
        }
        EXPECT_EQ(turned, !reduced);
        auto* burst = h.scene.FindComponent<ImpactFlash>();
        ASSERT_NE(burst, nullptr);
        burst->Flash({0, 1, 0});
        EXPECT_EQ(burst->flashing(), !reduced);
        auto* vortle = h.scene.FindComponent<SixVortle>();
        ASSERT_NE(vortle, nullptr);
        ShowCommentator(*vortle);
        h.Frame();
        EXPECT_EQ(Game::Shown(vortle->flash), !reduced);
    }
}

// The frames, of `frames`, in which a piece's place or turn changed by more than half a unit.
int MovingFrames(Game& h, const std::function<float()>& read, int frames) {
    int moving = 0;
    float before = read();
    for (int f = 0; f < frames; ++f) {
        h.Frame();
        const float now = read();
        moving += std::abs(now - before) > 0.5f ? 1 : 0;
        before = now;
    }
    return moving;
}

// With REDUCE MOTION each piece moved in at most one frame (it is at its end at once); without it,
// in three or more.
void ExpectMovesOnlyWithMotion(const std::map<std::string, int>& moving, bool reduced) {
    for (const auto& [piece, frames] : moving) {
        SCOPED_TRACE(piece);
        if (reduced) {
            EXPECT_LE(frames, 1) << "at its end at once";
        } else {
            EXPECT_GE(frames, 3) << "it moves";
        }
    }
}

// With it on, what would slide or drop in stands in its place at once: the game-over menu, the HUD's
// side button and bottom panel, the counter bar, and the commentator, who neither drops nor wobbles.
TEST(CalmAndReading, ReduceMotionPutsSlidingPanelsAndTheCommentatorInPlaceAtOnce) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduce motion on" : "reduce motion off");
        Game h(12, [&](RecordedScreensHarness& g) { g.prefs.SetInt("ReduceMotion", reduced ? 1 : 0); });
        h.ToLevelScreen();
        h.Press(LevelGUIControl::instance->TapButton);
        ASSERT_TRUE(h.RunUntil(
            [&] { return GameMenu::instance != nullptr && GameMenu::instance->mainMenuIn(); }, 240))
            << "the over was lost";
        const GameMenu* menu = GameMenu::instance;
        ASSERT_NE(menu->MainMenu, nullptr);
        std::map<std::string, int> moving;
        moving["game-over menu"] = MovingFrames(
            h, [&] { return menu->MainMenu->transform.localPosition.y; }, 60);

        HUDControl& hud = *HUDControl::instance;
        hud.ToggleSixButton(true);
        moving["six button"] = MovingFrames(
            h, [&] { return hud.sixButton->transform.localPosition.x; }, 60);
        hud.ActiveIt();
        hud.TogglePanel(true);
        moving["bottom panel"] = MovingFrames(
            h, [&] { return hud.panel->transform.localPosition.y; }, 90);
        auto* counters = h.scene.FindComponent<CdControl>();
        ASSERT_NE(counters, nullptr);
        counters->SetState(2);
        moving["counter bar"] = MovingFrames(
            h, [&] { return counters->bar->transform.localPosition.x; }, 30);

        auto* vortle = h.scene.FindComponent<SixVortle>();
        ASSERT_NE(vortle, nullptr);
        ShowCommentator(*vortle);
        const Transform& v = vortle->transform();
        h.Frame();
        // A hundredth of a degree counts as turning; he goes at the end, in his place or not.
        int seen = 0;
        moving["commentator"] = MovingFrames(
            h,
            [&] {
                const bool shown = Game::Shown(&vortle->gameObject());
                seen += shown ? 1 : 0;
                return shown ? v.localPosition.y + 50 * v.localEulerAngles.z : v.localPosition.y;
            },
            static_cast<int>(SixVortle::SHOW_TIME * 60) + 30);
        EXPECT_GE(seen, 200) << "seen for his call, still or not";
        EXPECT_FALSE(Game::Shown(&vortle->gameObject())) << "and gone after it";

        ExpectMovesOnlyWithMotion(moving, reduced);
    }
}

// The frames, of `frames`, in which each of several pieces moved by more than half a unit, watched
// over the same frames.
std::vector<int> MovingFramesEach(Game& h, const std::vector<std::function<float()>>& reads, int frames) {
    std::vector<int> moving(reads.size(), 0);
    std::vector<float> before;
    for (const auto& read : reads) before.push_back(read());
    for (int f = 0; f < frames; ++f) {
        h.Frame();
        for (size_t i = 0; i < reads.size(); ++i) {
            const float now = reads[i]();
            moving[i] += std::abs(now - before[i]) > 0.5f ? 1 : 0;
            before[i] = now;
        }
    }
    return moving;
}

// A transform's place and size in one number that changes when either does (a size by a hundredth
// counts).
float PlaceAndSize(const GameObject* o) {
    const Transform& t = o->transform;
    return t.localPosition.x + t.localPosition.y + 100 * t.localScale.x;
}

// The rest of what would slide, bounce, spin or shake: the over's banner, the level screen's buttons
// coming in, the gift box, the prize toss and the store's pictures. With it on each is at its end
// at once; with it off each moves for several frames.
TEST(CalmAndReading, ReduceMotionPutsBannerButtonsGiftTossAndStoreInPlaceAtOnce) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduce motion on" : "reduce motion off");
        std::map<std::string, int> moving;
        {
            // The level screen's buttons, from the scene's first frame.
            Game h(21, [&](RecordedScreensHarness& g) {
                g.prefs.SetInt("ReduceMotion", reduced ? 1 : 0);
                // A day's objectives under way: the over starts with them on its banner.
                g.prefs.SetInt("Objective_GameOn", 1);
                g.prefs.SetInt("Objective_starts", 1);
                g.prefs.SetString("nextDayInString", "2099-01-01T11:00:00");
                const char* texts[] = {"Score 60 runs today", "Hit 3 sixes today", "Win 3 matches today"};
                for (int n = 1; n <= 3; ++n) {
                    g.prefs.SetString(Keys::ObjectiveSlot(n, "String"), texts[n - 1]);
                    g.prefs.SetInt(Keys::ObjectiveSlot(n, "Number"), n == 1 ? 0 : n == 2 ? 2 : 7);
                    g.prefs.SetInt(Keys::ObjectiveSlot(n, "Details"), n == 1 ? 60 : 3);
                }
            });
            const LevelGUIControl& level = *LevelGUIControl::instance;
            ASSERT_TRUE(h.RunUntil([&] { return Game::Shown(level.StoreButton); }, 30));
            const auto buttons =
                MovingFramesEach(h,
                                 {[&] { return level.StoreButton->transform.localPosition.x; },
                                  [&] { return level.SettingPlay->transform.localPosition.x; }},
                                 120);
            moving["level store button"] = buttons[0];
            moving["level settings button"] = buttons[1];

            // The over's banner with the day's objective, as the over starts.
            HUDControl& hud = *HUDControl::instance;
            h.prefs.SetInt(Keys::ObjectiveSlot(2, "Data"), 3);
            hud.ShowUPText();
            ASSERT_TRUE(hud.NT->activeSelf()) << "the banner is up";
            // Up to the plate's rise, then its fall.
            const auto banner = MovingFramesEach(h,
                                                 {[&] { return hud.NT->transform.localPosition.x; },
                                                  [&] { return 100 * hud.UP2->transform.localScale.x; }},
                                                 162);
            moving["banner slides in and out"] = banner[0];
            moving["banner plate grows"] = banner[1];
            moving["banner plate shrinks"] = MovingFrames(
                h, [&] { return 100 * hud.UP2->transform.localScale.x; }, 78);
        }
        {
            // The gift from the game-over menu: the box drops and bounces, then shakes open, the coins
            // come in, the box goes and the next gift's line comes in.
            Game h(22, [&](RecordedScreensHarness& g) { g.prefs.SetInt("ReduceMotion", reduced ? 1 : 0); });
            ToGameOverMenu(h);
            h.Run(1);
            ASSERT_TRUE(GameMenu::instance->prizeAvailable());
            h.Press(GameMenu::instance->PrizeButton);
            const GiftControl& gift = *GiftControl::instance;
            h.Run(0.2);
            ScreenShots shots(h.scene);
            if (shots.on()) shots.Take(h.scene, reduced ? "gift-drop-still" : "gift-drop-moving");
            moving["gift box drop and bounce"] = MovingFrames(
                h, [&] { return PlaceAndSize(gift.FreeGift); }, 180);
            ASSERT_TRUE(Game::Shown(gift.GetGiftButton));
            h.Press(gift.GetGiftButton);
            ASSERT_TRUE(gift.opening());
            const auto opening =
                MovingFramesEach(h,
                                 {[&] { return 100 * gift.FreeGift->transform.localScale.x; },
                                  [&] { return gift.CoinGift->transform.localPosition.x; },
                                  [&] { return gift.FreeGift->transform.localPosition.x; },
                                  [&] { return gift.NextGift->transform.localPosition.x; }},
                                 360);
            EXPECT_FALSE(gift.opening());
            moving["gift box shake"] = opening[0];
            moving["gift coins slide in"] = opening[1];
            moving["gift box slides away"] = opening[2];
            moving["next gift slides in"] = opening[3];
        }
        {
            // The prize toss: the offer comes in, the coin spins and lands, the prize goes to the middle.
            Game h(23, [&](RecordedScreensHarness& g) { g.prefs.SetInt("ReduceMotion", reduced ? 1 : 0); });
            h.economy.Give(Store::GOLD_COIN_ID, 500);
            ToGameOverMenu(h);
            GUIControl::instance->PanelToggle(true);
            RotateCoin& toss = *RotateCoin::instance;
            toss.SetState(1);
            moving["toss offer slides in"] = MovingFrames(
                h,
                [&] {
                    return toss.Prize1->transform.localPosition.x +
                           toss.TossButton->transform.localPosition.y;
                },
                90);
            ASSERT_TRUE(Game::Shown(toss.TossButton));
            h.Press(toss.TossButton);
            ScreenShots shots(h.scene);
            if (shots.on()) shots.Take(h.scene, reduced ? "toss-still" : "toss-spinning");
            const auto spin = MovingFramesEach(
                h,
                {[&] { return toss.coinAngle() + PlaceAndSize(toss.Head) + PlaceAndSize(toss.Shadow); },
                 [&] { return PlaceAndSize(toss.Prize1) + PlaceAndSize(toss.Prize2); }},
                420);
            EXPECT_TRUE(Game::Shown(toss.PlayButton)) << "the result is up";
            moving["toss coin spins and lands"] = spin[0];
            // The prizes shrink and bounce back as the coin spins, then the winner goes to the middle.
            moving["toss prizes bounce, winner to the middle"] = spin[1];
        }
        {
            // The store: the centred team's picture pops as the strip steps; a team given is shown
            // growing in.
            Game h(24, [&](RecordedScreensHarness& g) { g.prefs.SetInt("ReduceMotion", reduced ? 1 : 0); });
            h.ToLevelScreen();
            h.Press(LevelGUIControl::instance->StoreButton);
            h.Run(1);
            auto* teams = h.scene.FindComponent<TeamGen>();
            ASSERT_NE(teams, nullptr);
            ASSERT_NE(teams->mainGuy, nullptr);
            ASSERT_TRUE(h.RunUntil([&] { return !teams->touchRect->moving() && !teams->shouldUpdate; }, 3));
            const Transform* was = teams->oldChild;
            ASSERT_NE(was, nullptr);
            teams->Step(1);
            if (!teams->shouldUpdate) teams->Step(-1);
            moving["store picture pop"] = MovingFrames(
                h, [&] { return PlaceAndSize(&teams->mainGuy->gameObject()); }, 90);
            EXPECT_NE(teams->oldChild, was) << "the strip stepped to the next card";
            StoreItemControl& item = *StoreItemControl::instance;
            item.SetState(1);
            moving["store item grows in"] = MovingFrames(
                h, [&] { return PlaceAndSize(item.Item); }, 90);
        }
        ExpectMovesOnlyWithMotion(moving, reduced);
    }
}

// Switched from the game-over menu's settings, it holds on the menu the panel goes back to: still with
// it on, bobbing again with it off.
TEST(CalmAndReading, ReduceMotionSwitchedAfterAGameHoldsOnTheMenuBelow) {
    Game h(13);
    ToGameOverMenu(h);
    h.Run(2.5);
    const auto* slide = h.scene.FindComponent<SlidePanelControl>();
    const SettingPanelControl& s = *SettingPanelControl::instance;
    for (const bool reduced : {true, false}) {
        SCOPED_TRACE(reduced ? "switched on" : "switched off");
        h.Press(slide->mainButtons->FindDescendant("SET"));
        ASSERT_TRUE(s.shown());
        h.Press(reduced ? s.MotionOFF : s.MotionON);
        ASSERT_EQ(h.Key("ReduceMotion"), reduced ? 1 : 0);
        h.Press(s.BackOver);
        ASSERT_FALSE(s.shown());
        ASSERT_TRUE(h.RunUntil([&] { return Game::Shown(slide->mainButtons->FindDescendant("SET")); }, 10));
        h.Run(2);
        EXPECT_EQ(AnyMoved(Watch(h, 5)), !reduced);
    }
}

// With LARGER TEXT every text of the level screen and the game-over menu is larger, and none that
// fitted its width at the normal size is cut or runs past that width.
TEST(CalmAndReading, LargerTextGrowsEveryTextAndEachStillFits) {
    for (const bool overMenu : {false, true}) {
        SCOPED_TRACE(overMenu ? "game-over menu" : "level screen");
        Game h(14, [&](RecordedScreensHarness& g) { g.prefs.SetInt("LargerText", 1); });
        if (overMenu) {
            ToGameOverMenu(h);
            // Its buttons have come in below.
            h.Run(2);
        } else {
            h.ToLevelScreen();
        }
        const auto* scaler = h.scene.FindComponent<TextScaler>();
        ASSERT_NE(scaler, nullptr);
        int grown = 0;
        int texts = 0;
        for (const auto& o : h.scene.objects()) {
            if (o->destroyed() || !o->activeInHierarchy()) continue;
            const UIText* t = o->GetComponent<UIText>();
            if (t == nullptr || t->text.empty()) continue;
            ++texts;
            if (t->FittedFontSize() > t->style.fontSize / scaler->scale + 0.5f) ++grown;
            if (t->style.maxWidth > 0) {
                EXPECT_LE(t->MeasuredWidth(), t->style.maxWidth + 1) << o->name << ": " << t->text;
            }
        }
        ASSERT_GT(texts, 5);
        ScreenShots shots(h.scene);
        if (shots.on()) shots.Take(h.scene, overMenu ? "game-over-larger-text" : "level-larger-text");
        EXPECT_GE(grown * 2, texts) << "at least half the shown texts are drawn larger";
    }
}

}  // namespace
