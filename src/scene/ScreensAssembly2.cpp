/*
 * Builds the third umpire's display and the game-over screen from review.json and gameover.json,
 * then the back key's handler that refers to both. In each screen a holder object carries the
 * controller and stays active, while the visible group below it is filled, handed to the
 * controller by pointers and switched off at the end. The small helpers turn a layout box into a
 * placed image, text or button. Children are made from back to front, so the order of the calls is
 * also the order of drawing.
 */
#include "scene/ScreensAssembly2.h"

#include <string>
#include <vector>

#include "autoplay/ScreenAutoPlayer.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "ui/AndroidBackButton.h"
#include "ui/DRSControl.h"
#include "ui/DRSbutton.h"
#include "ui/GUIControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/ThirdUmpireControl.h"

namespace {

// The scales the banners and the offer buttons rest at; their rectangles are drawn this much
// larger so that they show at the laid-out size.
constexpr float BANNER_SCALE = 0.2f;
constexpr float OFFER_BUTTON_SCALE = 0.3f;

// Puts an element at its layout place; scale is the scale it rests at.
UIRect& Place(GameObject& o, LayoutBox b, float scale = 1) {
    // The object must already have its UIRect, and scale must not be zero, since the size is
    // divided by it.
    UIRect* rect = o.GetComponent<UIRect>();
    rect->PlaceByFraction(b.x, b.y);
    // A box 0.1 wide at scale 0.2 gets a rectangle 0.5 wide, which shows as 0.5 * 0.2 = 0.1 of the
    // screen. Size and scale must change together, or the element no longer fills its box.
    rect->SetSizeByFraction(b.w / scale, b.h / scale);
    o.transform.localScale = Vector3{scale, scale, 1};
    return *rect;
}

// A group the size of the screen at its origin: everything under it is placed in screen units.
GameObject& FullScreen(UIBuilder& ui, Transform& parent, const char* name) {
    GameObject& o = ui.Element(parent, name, {1, 1}, {0, 0});
    auto* rect = o.GetComponent<UIRect>();
    rect->SetLocalPosition({0, 0});
    rect->SetSizeByFraction(1, 1);
    return o;
}

// A picture kept in its own proportions inside the box. It takes no touches, so it can lie over a
// button without blocking it. The size of one given to the builder is a placeholder that Place
// replaces.
UIImage& Picture(UIBuilder& ui, Transform& parent, const char* name, const std::string& picture, LayoutBox b,
                 float scale = 1) {
    UIImage& image = ui.Image(parent, name, picture, {1, 1});
    image.preserveAspect = true;
    image.raycastTarget = false;
    Place(image.gameObject(), b, scale);
    return image;
}

// A coloured rectangle with rounded corners that fills its box and lets touches through. A corner
// of 0 leaves it square.
UIImage& Plain(UIBuilder& ui, Transform& parent, const char* name, Color colour, LayoutBox b, float corner) {
    UIImage& image = ui.Image(parent, name, "", {1, 1});
    image.color = colour;
    image.cornerRadius = corner;
    image.raycastTarget = false;
    Place(image.gameObject(), b);
    return image;
}

// The text is given the whole box as its rectangle, while the size of the letters comes from size
// and does not follow the box.
UIText& Label(UIBuilder& ui, Transform& parent, const char* name, const std::string& text, LayoutBox b,
              float size, Color colour = Color::White(), bool bold = true) {
    TextStyle style;
    style.fontSize = size;
    style.bold = bold;
    style.color = colour;
    style.shadow = true;
    UIText& label = ui.Text(parent, name, text, style, {1, 1});
    Place(label.gameObject(), b);
    return label;
}

// A picture button with a pressed picture and its label beside it (so the label keeps its size
// while the button pulses).
GameObject& OfferButton(UIBuilder& ui, Transform& parent, const char* name, const std::string& picture,
                        const std::string& pressed, const std::string& text, LayoutBox b) {
    UIImage& face = ui.Image(parent, name, picture, {1, 1});
    Place(face.gameObject(), b, OFFER_BUTTON_SCALE);
    auto* button = face.gameObject().AddComponent<UIButton>();
    // White as the tint leaves the picture's colours alone, because the press is shown by a second
    // picture.
    button->pressedTint = Color::White();
    auto* look = face.gameObject().AddComponent<DRSbutton>();
    look->buttonUnpressed = picture;
    look->buttonPressed = pressed;
    // The label rests a little above the middle of the face, and sinks with it when pressed.
    UIText& label = Label(ui, parent, (std::string(name) + "Label").c_str(), text,
                          LayoutBox{b.x, 0.47f, b.w, b.h * 0.5f}, 21);
    // The label's height on the screen comes from the constant 0.47 and not from b.y. If
    // review.json moves the offer buttons up or down, that constant has to move with them.
    look->TextObject = &label.gameObject();
    return face.gameObject();
}

// The controller sits on the holder and everything visible under display, so display can be hidden
// without switching the controller off. The layers go from the backdrop through the replay, the
// umpire and the banners to the offer on top.
void AssembleReview(Scene& scene, UIBuilder& ui, Transform& canvas) {
    const LayoutFile layout("review.json");
    GameObject& holder = scene.CreateObject("ThirdUmpire", &canvas);
    auto* umpire = holder.AddComponent<ThirdUmpireControl>();
    GameObject& display = FullScreen(ui, holder.transform, "ThirdUmpireDisplay");
    Transform& d = display.transform;
    umpire->display = &display;

    // The first colour is taken from the controller's own constant, so the two cannot drift apart.
    umpire->backdrop = &Plain(ui, d, "Backdrop", ThirdUmpireControl::PENDING_RED, layout.Box("backdrop"), 24);

    // The big screen with the replay on it.
    GameObject& anim = FullScreen(ui, d, "ThirdUmpireAnim");
    Transform& a = anim.transform;
    umpire->ThirdUmpireAnim = &anim;
    // The screen and the crease are made before the stumps, the ball and the bat so that they lie
    // behind them.
    Plain(ui, a, "Screen", layout.Colour("", "screenColor"), layout.Box("screen"), 24);
    Plain(ui, a, "Crease", Color::White(), layout.Box("crease"), 0);
    umpire->NormalStump = layout.Text("pictures", "stumps");
    umpire->brokenStump = layout.Text("pictures", "brokenStumps");
    // The replay starts on the unbroken stumps. The controller holds the names of both pictures,
    // so it can change from one to the other.
    UIImage& stump = Picture(ui, a, "Stump", umpire->NormalStump, layout.Box("stumps"));
    // The pivot goes to the bottom middle, so that turning or stretching the stumps keeps their
    // foot on the ground.
    stump.gameObject().GetComponent<UIRect>()->pivot = {0.5f, 0};
    umpire->Stump = &stump.gameObject();
    // Made before the ball, so that the shadow is drawn under it.
    umpire->BowlShadow =
        &Picture(ui, a, "BowlShadow", layout.Text("pictures", "ballShadow"), layout.Box("ballShadow"))
             .gameObject();
    umpire->Bowl = &Picture(ui, a, "Bowl", layout.Text("pictures", "ball"), layout.Box("ball")).gameObject();
    umpire->Bat = &Picture(ui, a, "Bat", layout.Text("pictures", "bat"), layout.Box("bat")).gameObject();

    umpire->ThirdUmpire =
        &Picture(ui, d, "ThirdUmpireFigure", layout.Text("pictures", "umpire"), layout.Box("umpire"))
             .gameObject();
    const LayoutBox pending = layout.Box("pendingBanner");
    // Review, Out and NotOut share this box, so if several were active the last one made would
    // cover the others. The pending banner has a box of its own.
    const LayoutBox decision = layout.Box("decisionBanner");
    umpire->DecisionPending =
        &Picture(ui, d, "DecisionPending", layout.Text("pictures", "pendingBanner"), pending, BANNER_SCALE)
             .gameObject();
    umpire->Review =
        &Picture(ui, d, "Review", layout.Text("pictures", "reviewBanner"), decision, BANNER_SCALE)
             .gameObject();
    umpire->Out =
        &Picture(ui, d, "Out", layout.Text("pictures", "outBanner"), decision, BANNER_SCALE).gameObject();
    umpire->NotOut =
        &Picture(ui, d, "NotOut", layout.Text("pictures", "notOutBanner"), decision, BANNER_SCALE)
             .gameObject();

    // The review offer: a panel that takes every touch, with its two ways to pay and a close button.
    GameObject& offer = FullScreen(ui, d, "ThirdUmpireDRS");
    // The offer has its own flag besides that of display, so showing the display does not bring
    // the offer up with it.
    offer.SetActive(false);
    Transform& o = offer.transform;
    UIImage& panel = ui.Panel(o, "OfferPanel", {1, 1});
    Place(panel.gameObject(), layout.Box("offerPanel"));
    Label(ui, o, "OfferTitle", "REVIEW THE DECISION?", layout.Box("offerTitle"), 27, Palette("gold"));
    // The control sits on the offer itself and is therefore switched on and off together with it.
    auto* drs = offer.AddComponent<DRSControl>();
    drs->CoinObject =
        &OfferButton(ui, o, "CoinButton", layout.Text("pictures", "coinButton"),
                     layout.Text("pictures", "coinButtonPressed"), "100 COINS", layout.Box("coinButton"));
    drs->AdObject =
        &OfferButton(ui, o, "VideoButton", layout.Text("pictures", "videoButton"),
                     layout.Text("pictures", "videoButtonPressed"), "WATCH VIDEO", layout.Box("videoButton"));
    Label(ui, o, "OfferNote", "ONE REVIEW PER GAME", layout.Box("offerNote"), 20, Color::White(), false);
    UIImage& close = ui.Image(o, "CloseButton", layout.Text("pictures", "closeButton"), {1, 1});
    close.preserveAspect = true;
    Place(close.gameObject(), layout.Box("closeButton"));
    close.gameObject().AddComponent<UIButton>()->onClick = [drs] { drs->CloseButton(); };
    // The glyph takes 0.6 of the close button's size, so a button 100 wide gets a glyph 60 wide.
    // That size is right only after Place has run; before it, the button still has the placeholder
    // size.
    UIImage& glyph = ui.Image(close.gameObject().transform, "Glyph", layout.Text("pictures", "closeGlyph"),
                              close.gameObject().GetComponent<UIRect>()->size * 0.6f);
    glyph.preserveAspect = true;
    // The glyph lets touches through, so that they land on the button below it.
    glyph.raycastTarget = false;
    UIImage& strip =
        Plain(ui, o, "UpDownTextPanel", layout.Colour("", "messageColor"), layout.Box("messageStrip"), 18);
    drs->UpDownTextPanel = &strip.gameObject();
    TextStyle message;
    message.fontSize = 26;
    message.bold = true;
    message.color = Palette("gold");
    // The text is as large as the strip, read after the strip was placed. It starts empty, and
    // DRSControl holds the pointer through which words can be set.
    drs->UpdownText = &ui.Text(strip.gameObject().transform, "UpdownText", "", message,
                               strip.gameObject().GetComponent<UIRect>()->size);
    // Hidden by its own flag, so the offer opens without the message strip.
    strip.gameObject().SetActive(false);
    umpire->ThirdUmpireDRS = &offer;

    // The last step hides the display with everything in it, while the holder and its controller
    // stay active.
    display.SetActive(false);
}

// Built like the review: the controller on the holder, the visible parts under screen. The result
// pictures, the plates and the texts are all handed to the controller, which gets its display time
// from gameover.json.
void AssembleGameOver(Scene& scene, UIBuilder& ui, Transform& canvas) {
    const LayoutFile layout("gameover.json");
    GameObject& holder = scene.CreateObject("Over", &canvas);
    auto* over = holder.AddComponent<GameOverGUIControl>();
    over->youLoseTime = layout.Number("", "youLoseTime");
    GameObject& screen = FullScreen(ui, holder.transform, "GameOverScreen");
    Transform& s = screen.transform;
    over->screen = &screen;
    Plain(ui, s, "Veil", layout.Colour("", "veilColor"), layout.Box("veil"), 0);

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
    // Picture keeps proportions by default. The plate is a background and has to stretch over its
    // whole box, so that is turned off again here and for the streak.
    score.preserveAspect = false;
    over->Score = &score.gameObject();
    TextStyle big;
    big.fontSize = 64;
    big.bold = true;
    big.shadow = true;
    // A child of the plate and of the same size, so the number moves and hides with it.
    over->ActualScore = &ui.Text(score.gameObject().transform, "ActualScore", "0", big,
                                 score.gameObject().GetComponent<UIRect>()->size);
    over->TopScore = &Label(ui, s, "TopScore", "", layout.Box("topScore"), 28, Palette("gold"));

    UIImage& streak = Picture(ui, s, "Streak", plate, layout.Box("streakPlate"));
    streak.preserveAspect = false;
    over->Streak = &streak.gameObject();
    // Read after the plate was placed, since both texts on it are measured from this size.
    const Vector2 streakSize = streak.gameObject().GetComponent<UIRect>()->size;
    TextStyle small;
    small.fontSize = 24;
    small.bold = true;
    UIText& streakLabel = ui.Text(streak.gameObject().transform, "StreakLabel", "WIN STREAK", small,
                                  {streakSize.x * 0.6f, streakSize.y});
    // The label is 0.6 of the plate wide with its middle at -0.15, so it covers -0.45 to 0.15. The
    // number is 0.3 wide around 0.3 and covers 0.15 to 0.45. They meet without overlapping and
    // leave 0.05 free at each end. On a plate 400 wide the label runs from -180 to 60 and the
    // number from 60 to 180.
    streakLabel.gameObject().GetComponent<UIRect>()->SetLocalPosition({-streakSize.x * 0.15f, 0});
    small.fontSize = 30;
    small.color = Palette("gold");
    over->WinStreak =
        &ui.Text(streak.gameObject().transform, "WinStreak", "0", small, {streakSize.x * 0.3f, streakSize.y});
    over->WinStreak->gameObject().GetComponent<UIRect>()->SetLocalPosition({streakSize.x * 0.3f, 0});

    // The share-your-score pop-up: it takes every touch until it is closed.
    GameObject& share = FullScreen(ui, s, "ShareScreen");
    // The pop-up is a child of the game-over screen and made last, so it lies over the scores and
    // disappears with the screen.
    Transform& sh = share.transform;
    UIImage& sharePanel = ui.Panel(sh, "SharePanel", {1, 1});
    Place(sharePanel.gameObject(), layout.Box("share"));
    over->UpText = &Label(ui, sh, "UpText", "TOP SCORE", layout.Box("shareTitle"), 44, Palette("gold"));
    over->DownText = &Label(ui, sh, "DownText", "", layout.Box("shareLine"), 34);
    UIButton& shareButton = ui.Button(sh, "ShareButton", "SHARE", {1, 1});
    Place(shareButton.gameObject(), layout.Box("shareButton"));
    // The controller is looked up at the press, because this function is not given one. Without a
    // controller the press is ignored.
    shareButton.onClick = [] {
        if (GUIControl* gui = GUIControl::instance) gui->UI_GameOverShare();
    };
    UIButton& closeButton = ui.Button(sh, "CloseButton", "CLOSE", {1, 1});
    Place(closeButton.gameObject(), layout.Box("closeButton"));
    closeButton.onClick = [over] { over->CloseShareScreen(); };
    // Its own flag is off, so showing the game-over screen does not open the pop-up.
    share.SetActive(false);
    over->ShareScreen = &share;

    screen.SetActive(false);
}

}  // namespace

// One builder with one loaded style serves both screens. The game-over screen is made second and
// so lies over the review. The back key comes last, because it finds the review offer and the
// share pop-up by searching the canvas.
void AssembleReviewAndGameOver(Scene& scene, GameObject& canvas, const SceneOptions& options) {
    UIBuilder ui(scene, UIStyle::Load());
    AssembleReview(scene, ui, canvas.transform);
    AssembleGameOver(scene, ui, canvas.transform);

    GameObject& back = scene.CreateObject("AndroidBackButton");
    auto* backButton = back.AddComponent<AndroidBackButton>();
    if (GameOverGUIControl* over = canvas.GetComponentInChildren<GameOverGUIControl>())
        backButton->SharePanel = over->ShareScreen;
    backButton->DRS = canvas.GetComponentInChildren<DRSControl>();

    if (options.autoplay) scene.CreateObject("ScreenAutoPlayer").AddComponent<ScreenAutoPlayer>();
}
