/*
 * Builds the game-over screen as a tree of pictures, labels and buttons and hands the pieces to
 * one GameOverGUIControl, which shows and fills them later. Positions, picture names and the
 * veil's colour come from the layout file; the words and font sizes are set here. The control sits
 * on a holder that stays active, while the screen below it starts hidden, and the share pop-up is
 * a child of that screen with a hidden start of its own.
 */
#include "scene/GameOverAssembly.h"

#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/BannerPieces.h"
#include "scene/LayoutFile.h"
#include "scene/ScreensLayout.h"
#include "ui/GUIControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/ScrimFit.h"

using namespace BannerPieces;

void AssembleGameOver(Scene& scene, GameObject& canvas) {
    UIBuilder ui(scene, UIStyle::Load());
    const LayoutFile layout("gameover.json");
    GameObject& holder = scene.CreateObject("Over", &canvas.transform);
    auto* over = holder.AddComponent<GameOverGUIControl>();
    over->youLoseTime = layout.Number("", "youLoseTime");
    GameObject& screen = FullScreen(ui, holder.transform, "GameOverScreen");
    Transform& s = screen.transform;
    over->screen = &screen;
    Plain(ui, s, "Veil", layout.Colour("", "veilColor"), layout.Box("veil"), 0);

    // One picture serves both the score plate and the streak plate. Each is stretched to its own
    // box, which is why preserveAspect is turned off for them.
    const std::string plate = layout.Text("pictures", "plate");
    over->YouLose =
        &Picture(ui, s, "YouLose", layout.Text("pictures", "youLose"), layout.Box("youLose")).gameObject();
    over->Over1 =
        &Picture(ui, s, "Over1", layout.Text("pictures", "over1"), layout.Box("over1")).gameObject();
    over->Over2 =
        &Picture(ui, s, "Over2", layout.Text("pictures", "over2"), layout.Box("over2")).gameObject();
    over->vs = &Label(ui, s, "vs", "", layout.Box("caption"), 26);

    const LayoutBox scoreBox = layout.Box("scorePlate");
    UIImage& score = Picture(ui, s, "Score", plate, scoreBox);
    score.preserveAspect = false;
    over->Score = &score.gameObject();
    TextStyle big;
    big.fontSize = 64;
    big.bold = true;
    big.shadow = true;
    over->ActualScore = &ui.Text(score.gameObject().transform, "ActualScore", "0", big,
                                 score.gameObject().GetComponent<UIRect>()->size);
    // TOP n stands over the crowd on the terraces: a soft dark band under it, laid just before it,
    // shows and hides with it and narrows to its words.
    const LayoutBox topBox = layout.Box("topScore");
    const Vector2 screenSize = scene.screenSize();
    const LayoutFile screens("screens.json");
    // The layout box holds shares of the screen, but the band wants a size: a width of 0.5 on a
    // screen 1080 wide becomes 540.
    UIImage& topBand =
        ScreensLayout::Band(ui, screens, screenSize, s, {topBox.w * screenSize.x, topBox.h * screenSize.y});
    topBand.gameObject().GetComponent<UIRect>()->PlaceByFraction(topBox.x, topBox.y);
    over->TopScore = &Label(ui, s, "TopScore", "", topBox, 28, Palette("gold"));
    auto* topFit = over->TopScore->gameObject().AddComponent<ScrimFit>();
    topFit->band = &topBand;
    // The band's full size as built is the limit for the later fitting, so it must be read before
    // the band is narrowed.
    topFit->widest = topBand.gameObject().GetComponent<UIRect>()->size;
    topFit->margin = ScreensLayout::Margin(screens, screenSize);

    UIImage& streak = Picture(ui, s, "Streak", plate, layout.Box("streakPlate"));
    streak.preserveAspect = false;
    over->Streak = &streak.gameObject();
    // Label and number share the plate by its width. At 400 wide the label takes 240 around -60,
    // from -180 to 60, and the number 120 around 120, from 60 to 180: they meet without
    // overlapping and leave 20 free at each end.
    const Vector2 streakSize = streak.gameObject().GetComponent<UIRect>()->size;
    TextStyle small;
    small.fontSize = 24;
    small.bold = true;
    UIText& streakLabel = ui.Text(streak.gameObject().transform, "StreakLabel", "WIN STREAK", small,
                                  {streakSize.x * 0.6f, streakSize.y});
    streakLabel.gameObject().GetComponent<UIRect>()->SetLocalPosition({-streakSize.x * 0.15f, 0});
    small.fontSize = 30;
    small.color = Palette("gold");
    over->WinStreak =
        &ui.Text(streak.gameObject().transform, "WinStreak", "0", small, {streakSize.x * 0.3f, streakSize.y});
    over->WinStreak->gameObject().GetComponent<UIRect>()->SetLocalPosition({streakSize.x * 0.3f, 0});

    // The share-your-score pop-up: it takes every touch until it is closed.
    GameObject& share = FullScreen(ui, s, "ShareScreen");
    Transform& sh = share.transform;
    UIImage& sharePanel = ui.Panel(sh, "SharePanel", {1, 1});
    Place(sharePanel.gameObject(), layout.Box("share"));
    over->UpText = &Label(ui, sh, "UpText", "TOP SCORE", layout.Box("shareTitle"), 44, Palette("gold"));
    over->DownText = &Label(ui, sh, "DownText", "", layout.Box("shareLine"), 34);
    UIButton& shareButton = ui.Button(sh, "ShareButton", "SHARE", {1, 1});
    // Placing comes before FitButton, so that the words are fitted to the button's size from the
    // layout and not to the {1, 1} it was created with.
    Place(shareButton.gameObject(), layout.Box("shareButton"));
    ui.FitButton(shareButton);
    shareButton.onClick = [] {
        // Looked up at the tap, so this screen can be built before GUIControl exists; without one
        // the tap does nothing.
        if (GUIControl* gui = GUIControl::instance) gui->UI_GameOverShare();
    };
    UIButton& closeButton = ui.Button(sh, "CloseButton", "CLOSE", {1, 1});
    Place(closeButton.gameObject(), layout.Box("closeButton"));
    ui.FitButton(closeButton);
    closeButton.onClick = [over] { over->CloseShareScreen(); };
    // Hidden by its own flag, so showing the game-over screen does not bring the pop-up up with
    // it.
    share.SetActive(false);
    over->ShareScreen = &share;

    // Only the screen is switched off. The holder stays active and with it the control that has to
    // show the screen later.
    screen.SetActive(false);
}
