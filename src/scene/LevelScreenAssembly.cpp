/*
 * Builds the level screen in one pass: AssembleLevelScreen makes a holder for the LevelGUIControl
 * and a separate root for the pieces, places them by the layout's keys and stores their objects in
 * the control's fields. Button presses go back to that control or to the GUIControl passed in.
 * Near the end the pieces are switched off together, so the screen starts blank. AddLevelKeys
 * comes last because it copies the button pointers out of the fields filled before it.
 */
#include "scene/LevelScreenAssembly.h"

#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"
#include "scene/ScreensLayout.h"
#include "store/AdvertCard.h"
#include "ui/BonusStreak.h"
#include "ui/GUIControl.h"
#include "ui/ImageJump.h"
#include "ui/JustTween.h"
#include "ui/KeyChoice.h"
#include "ui/LevelGUIControl.h"

using namespace ScreenPieces;

namespace {

const Color WHITE = Color::White();

// The keyboard's (and a pad's) way through the level screen: the arrows ring its buttons from the top
// down (GOAL, SET, SHOP, TOP, TAP TO PLAY) and Enter presses the ringed one, or TAP TO PLAY while none
// is ringed, so that Enter and Space still start the over. The sign-in prompt has its own two.
void AddLevelKeys(Scene& scene, LevelGUIControl& level, GameObject& yes, GameObject& no) {
    // Both components are looked up at the moment of asking, so the card and the back-key handler
    // may be built after this screen. A missing one blocks nothing: with neither in the scene the
    // answer is true. The two key groups below copy this lambda, which holds the scene by
    // reference.
    const auto onLevel = [&scene] {
        const AdvertCard* card = scene.FindComponent<AdvertCard>();
        if (card != nullptr && card->shown()) return false;
        // Screens opened over the level screen (the leaderboard, the store, the settings) take the
        // back key from it.
        const auto* back = scene.FindComponent<IAndroidBackButton>();
        return back == nullptr || back->GetCurrentState() == IAndroidBackButton::MAIN_MENU;
    };
    auto* keys = level.gameObject().AddComponent<KeyChoice>();
    // The arrows follow this order and mainButton counts in it from zero, so 4 is TapButton. A
    // button put in ahead of it moves that index.
    keys->buttons = {level.ObjectiveButton, level.SettingPlay, level.StoreButton, level.LeaderButton,
                     level.TapButton};
    keys->mainButton = 4;
    // This test and the prompt's ask for opposite answers from waitingForSignIn, so the two groups
    // are not on top at the same time.
    keys->onTop = [&level, onLevel] {
        return level.TapButton->activeInHierarchy() && !level.waitingForSignIn() && onLevel();
    };
    auto* prompt = level.SignIn->AddComponent<KeyChoice>();
    prompt->buttons = {&yes, &no};
    prompt->mainButton = 0;
    prompt->onTop = [&level, onLevel] {
        return level.SignIn->activeInHierarchy() && level.waitingForSignIn() && onLevel();
    };
}

}  // namespace

LevelGUIControl& AssembleLevelScreen(Scene& scene, ScreensLayout& l, GUIControl& gui) {
    GameObject& holder = scene.CreateObject("LevelScreen");
    auto* level = holder.AddComponent<LevelGUIControl>();
    GameObject& root = ScreenRoot(scene, "Level");
    level->screen = &root;

    UIImage& quad2 = l.Plate(T(root), "Quad2", "level.quad2", Color::FromHex("#2EAD4BD0"));
    quad2.cornerRadius = 0;
    level->Quad2 = G(quad2);
    UIImage& one = l.Picture(T(root), "One", "Glyph_Trophy", "level.one");
    level->One = G(one);
    auto* bob = one.gameObject().AddComponent<ImageJump>();
    // The trophy bobs between its layout height and 0.01 more: a box at y 0.80 gives 0.80 to 0.81.
    bob->lowHeight = l.Box("level.one").y;
    bob->highHeight = bob->lowHeight + 0.01f;
    level->GetReady = G(l.Picture(T(root), "GetReady", "Banner_GetReady", "level.getReady"));
    UIImage& team = l.Plate(T(root), "TeamQuad", "level.teamQuad");
    level->TeamQuad = G(team);
    level->vs = G(l.Label(T(team), "vs", "IND VS AUS", 40, {}, WHITE));
    // These lines stand over the crowd on the terraces, light and dark by turns: each is a group of a
    // soft dark band and the words over it, shown, moved and scaled as one.
    const auto overCrowd = [&](const char* name, const char* box, const char* words, float size,
                               Color colour) {
        // The box key serves twice, for the group and for the band inside it; the band is then
        // fitted to the words at this text and size.
        GameObject& group = l.Group(T(root), name, box);
        UIImage& scrim = l.Scrim(group.transform, box);
        l.FitScrim(scrim, l.Label(group.transform, "Text", words, size, {}, colour));
        return &group;
    };
    level->Level1 = overCrowd("Level1", "level.level1", "ONE OVER TO WIN", 28, Palette("gold"));
    level->nextMatch = overCrowd("nextMatch", "level.nextMatch", "NEXT MATCH", 24, WHITE);
    level->YouWon = overCrowd("YouWon", "level.youWon", "YOU WON!", 60, WHITE);
    UIImage& streak = l.Plate(T(root), "WinStreaktext", "level.streak", Palette("gold"));
    // Offsets are shares of the plate's width from its centre: on a plate 300 wide the caption
    // sits at -24 and the number below at 108.
    l.Label(T(streak), "Caption", "WIN STREAK", 26, {-0.08f * l.Size("level.streak").x, 0},
            Color::FromHex("#14233C"));
    level->WinStreaktext = G(streak);
    level->WinNum = G(l.Label(T(streak), "WinNum", "0", 34, {0.36f * l.Size("level.streak").x, 0},
                              Color::FromHex("#14233C")));

    UIButton& tap = l.Button(T(root), "TapButton", "TAP TO PLAY", "level.tap", Palette("green"));
    // Handlers run long after this function has returned, so they hold the control by pointer and
    // the GUIControl by reference. Both must live as long as the buttons do.
    tap.onClick = [level] { level->StartGame(); };
    PressedLook(tap);
    level->TapButton = G(tap);
    UIButton& store = l.Button(T(root), "StoreButton", "SHOP", "level.store", Palette("orange"));
    store.onClick = [&gui] { gui.StoreButton(); };
    level->StoreButton = G(store);
    UIButton& leader = l.Button(T(root), "LeaderButton", "TOP", "level.leader", Palette("buttonBlue"));
    level->LeaderButton = G(leader);
    UIButton& settings = l.Button(T(root), "SettingPlay", "SET", "level.settings", Palette("grey"));
    settings.onClick = [&gui] { gui.SettingButton(); };
    level->SettingPlay = G(settings);
    // GOAL gets its handler later, when AssembleObjectives reaches it through
    // level->ObjectiveButton.
    UIButton& objectives = l.Button(T(root), "ObjectiveButton", "GOAL", "level.objectives", Palette("green"));
    level->ObjectiveButton = G(objectives);
    for (UIButton* b : {&store, &leader, &settings, &objectives}) {
        if (UIText* label = UIBuilder::LabelOf(*b)) label->style.fontSize = 22;
    }

    UIImage& ticker = l.Plate(T(root), "Ticker", "level.ticker", Color::FromHex("#000000B0"));
    ticker.cornerRadius = 0;
    ticker.raycastTarget = false;
    l.Label(T(ticker), "Text",
            "TAP TO RUN  \xE2\x80\xA2  SWIPE TO DIVE  \xE2\x80\xA2  PERFECT RUNS EARN A SIX", 15, {}, WHITE,
            false);
    level->Ticker = G(ticker);

    UIImage& signIn = l.ui().Panel(T(root), "SignIn", {0, 0});
    l.Place(signIn.gameObject(), "level.signIn");
    const Vector2 signSize = l.Size("level.signIn");
    // Words and buttons keep a margin inside the panel.
    l.Label(T(signIn), "Text", "SIGN IN TO SEE THE LEADERBOARDS", 21, {0, 0.25f * signSize.y})
        .style.maxWidth = 0.84f * signSize.x;
    UIButton& yes =
        l.ui().Button(T(signIn), "SignInHere", "SIGN IN", {0.42f * signSize.x, 0.32f * signSize.y});
    // In shares of the panel's width, SIGN IN spans -0.45 to -0.03 and NO THANKS 0.03 to 0.45.
    // That leaves a gap of 0.06 between them and 0.05 at either edge; a wider button needs a new
    // offset too.
    yes.transform().localPosition = {-0.24f * signSize.x, -0.18f * signSize.y, 0};
    yes.onClick = [level] { level->SignInHere(); };
    UIButton& no =
        l.ui().Button(T(signIn), "NoThanks", "NO THANKS", {0.42f * signSize.x, 0.32f * signSize.y});
    no.transform().localPosition = {0.24f * signSize.x, -0.18f * signSize.y, 0};
    if (auto* face = no.gameObject().GetComponent<UIImage>()) face->color = Palette("grey");
    no.onClick = [level] { level->ResumeSequence(); };
    for (UIButton* b : {&yes, &no}) {
        if (UIText* label = UIBuilder::LabelOf(*b)) label->style.fontSize = 22;
    }
    level->SignIn = G(signIn);

    GameObject& bonus = l.Group(T(root), "BonusPoint", "level.bonusPoint");
    UIImage& bonusScrim = l.Scrim(T(bonus), "level.bonusPoint");
    // Wide enough for a streak of two digits.
    l.FitScrim(bonusScrim, l.Label(T(bonus), "Text", "+00", 40, {}, Palette("gold")));
    // The band was fitted to "+00" just above and is not fitted again here, so the shorter
    // starting text keeps the room for two digits.
    if (UIText* words = bonus.GetComponentInChildren<UIText>()) words->SetText("+0");
    bonus.AddComponent<BonusStreak>();
    level->BonusPoint = &bonus;
    UIImage& coin = l.Picture(T(root), "BonusCoin", "Icon_Coin", "level.bonusCoin");
    coin.gameObject().AddComponent<JustTween>();
    level->BonusCoin = G(coin);
    level->FingerPoint = G(l.Picture(T(root), "FingerPoint", "Hand_Point", "level.finger"));

    // The vs label is left out because it hangs under TeamQuad and goes with it. WinNum is listed
    // although it hangs under the streak plate, so showing the plate does not bring up the number
    // until WinNum is switched on as well.
    for (GameObject* o :
         {level->Quad2, level->One, level->GetReady, level->TeamQuad, level->Level1, level->nextMatch,
          level->YouWon, level->WinStreaktext, level->WinNum, level->TapButton, level->StoreButton,
          level->LeaderButton, level->SettingPlay, level->ObjectiveButton, level->Ticker, level->SignIn,
          level->BonusPoint, level->BonusCoin, level->FingerPoint}) {
        o->SetActive(false);
    }
    AddLevelKeys(scene, *level, yes.gameObject(), no.gameObject());
    return *level;
}
