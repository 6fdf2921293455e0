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

// A rectangle of the layout: centre and size as fractions of the screen width and height.
struct Box {
    float x, y, w, h;
};

// The layout and pictures of one data file, with the built-in value for anything it lacks.
class Layout {
public:
    explicit Layout(const char* file) : data_(DataFile::Load(file)) {}

    Box Rect(const char* key, Box fallback) const {
        const nlohmann::json& rects = data_.root().contains("layout") ? data_.root()["layout"] : empty_;
        const auto v = data_.Get<std::vector<float>>(rects, key, {});
        if (v.size() != 4) {
            if (!v.empty())
                data_.Report(std::string("layout.") + key, "needs four numbers: x, y, width, height");
            return fallback;
        }
        return Box{v[0], v[1], v[2], v[3]};
    }
    std::string Picture(const char* key, const char* fallback) const {
        const nlohmann::json& pics = data_.root().contains("pictures") ? data_.root()["pictures"] : empty_;
        return data_.Get<std::string>(pics, key, fallback);
    }
    Color Colour(const char* key, const char* fallback) const {
        return data_.Get<Color>(key, Color::FromHex(fallback));
    }
    float Number(const char* key, float fallback) const { return data_.Get<float>(key, fallback); }

private:
    DataFile data_;
    nlohmann::json empty_ = nlohmann::json::object();
};

// Puts an element at its layout place; scale is the scale it rests at.
UIRect& Place(GameObject& o, Box b, float scale = 1) {
    UIRect* rect = o.GetComponent<UIRect>();
    rect->PlaceByFraction(b.x, b.y);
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

UIImage& Picture(UIBuilder& ui, Transform& parent, const char* name, const std::string& picture, Box b,
                 float scale = 1) {
    UIImage& image = ui.Image(parent, name, picture, {1, 1});
    image.preserveAspect = true;
    image.raycastTarget = false;
    Place(image.gameObject(), b, scale);
    return image;
}

UIImage& Plain(UIBuilder& ui, Transform& parent, const char* name, Color colour, Box b, float corner) {
    UIImage& image = ui.Image(parent, name, "", {1, 1});
    image.color = colour;
    image.cornerRadius = corner;
    image.raycastTarget = false;
    Place(image.gameObject(), b);
    return image;
}

UIText& Label(UIBuilder& ui, Transform& parent, const char* name, const std::string& text, Box b, float size,
              Color colour = Color::White(), bool bold = true) {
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
                        const std::string& pressed, const std::string& text, Box b) {
    UIImage& face = ui.Image(parent, name, picture, {1, 1});
    Place(face.gameObject(), b, OFFER_BUTTON_SCALE);
    auto* button = face.gameObject().AddComponent<UIButton>();
    button->pressedTint = Color::White();
    auto* look = face.gameObject().AddComponent<DRSbutton>();
    look->buttonUnpressed = picture;
    look->buttonPressed = pressed;
    // The label rests a little above the middle of the face, and sinks with it when pressed.
    UIText& label =
        Label(ui, parent, (std::string(name) + "Label").c_str(), text, Box{b.x, 0.47f, b.w, b.h * 0.5f}, 21);
    look->TextObject = &label.gameObject();
    return face.gameObject();
}

void AssembleReview(Scene& scene, UIBuilder& ui, Transform& canvas) {
    const Layout layout("review.json");
    GameObject& holder = scene.CreateObject("ThirdUmpire", &canvas);
    auto* umpire = holder.AddComponent<ThirdUmpireControl>();
    GameObject& display = FullScreen(ui, holder.transform, "ThirdUmpireDisplay");
    Transform& d = display.transform;
    umpire->display = &display;

    umpire->backdrop = &Plain(ui, d, "Backdrop", ThirdUmpireControl::PENDING_RED,
                              layout.Rect("backdrop", {0.5f, 0.665f, 0.92f, 0.17f}), 24);

    // The big screen with the replay on it.
    GameObject& anim = FullScreen(ui, d, "ThirdUmpireAnim");
    Transform& a = anim.transform;
    umpire->ThirdUmpireAnim = &anim;
    Plain(ui, a, "Screen", layout.Colour("screenColor", "#14233CF0"),
          layout.Rect("screen", {0.5f, 0.575f, 0.92f, 0.3f}), 24);
    Plain(ui, a, "Crease", Color::White(), layout.Rect("crease", {0.5f, 0.52f, 0.7f, 0.004f}), 0);
    umpire->NormalStump = layout.Picture("stumps", "Replay_Stumps");
    umpire->brokenStump = layout.Picture("brokenStumps", "Replay_StumpsBroken");
    UIImage& stump =
        Picture(ui, a, "Stump", umpire->NormalStump, layout.Rect("stumps", {0.5f, 0.52f, 0.2f, 0.12f}));
    stump.gameObject().GetComponent<UIRect>()->pivot = {0.5f, 0};
    umpire->Stump = &stump.gameObject();
    umpire->BowlShadow = &Picture(ui, a, "BowlShadow", layout.Picture("ballShadow", "Replay_BallShadow"),
                                  layout.Rect("ballShadow", {0.7f, 0.48f, 0.06f, 0.014f}))
                              .gameObject();
    umpire->Bowl = &Picture(ui, a, "Bowl", layout.Picture("ball", "Replay_Ball"),
                            layout.Rect("ball", {0.7f, 0.5f, 0.05f, 0.028f}))
                        .gameObject();
    umpire->Bat = &Picture(ui, a, "Bat", layout.Picture("bat", "Replay_Bat"),
                           layout.Rect("bat", {0.3f, 0.45f, 0.34f, 0.03f}))
                       .gameObject();

    umpire->ThirdUmpire = &Picture(ui, d, "ThirdUmpireFigure", layout.Picture("umpire", "ThirdUmpire_1"),
                                   layout.Rect("umpire", {0.5f, 0.2f, 0.42f, 0.26f}))
                               .gameObject();
    const Box pending = layout.Rect("pendingBanner", {0.5f, 0.82f, 0.84f, 0.1f});
    const Box decision = layout.Rect("decisionBanner", {0.5f, 0.665f, 0.8f, 0.12f});
    umpire->DecisionPending =
        &Picture(ui, d, "DecisionPending", layout.Picture("pendingBanner", "Banner_DecisionPending"), pending,
                 BANNER_SCALE)
             .gameObject();
    umpire->Review =
        &Picture(ui, d, "Review", layout.Picture("reviewBanner", "Banner_Review"), decision, BANNER_SCALE)
             .gameObject();
    umpire->Out = &Picture(ui, d, "Out", layout.Picture("outBanner", "Banner_Out"), decision, BANNER_SCALE)
                       .gameObject();
    umpire->NotOut =
        &Picture(ui, d, "NotOut", layout.Picture("notOutBanner", "Banner_NotOut"), decision, BANNER_SCALE)
             .gameObject();

    // The review offer: a panel that takes every touch, with its two ways to pay and a close button.
    GameObject& offer = FullScreen(ui, d, "ThirdUmpireDRS");
    offer.SetActive(false);
    Transform& o = offer.transform;
    UIImage& panel = ui.Panel(o, "OfferPanel", {1, 1});
    Place(panel.gameObject(), layout.Rect("offerPanel", {0.5f, 0.445f, 0.9f, 0.23f}));
    Label(ui, o, "OfferTitle", "REVIEW THE DECISION?", layout.Rect("offerTitle", {0.46f, 0.53f, 0.7f, 0.04f}),
          27, Color::FromHex("#F7C531"));
    auto* drs = offer.AddComponent<DRSControl>();
    drs->CoinObject = &OfferButton(ui, o, "CoinButton", layout.Picture("coinButton", "Button_Orange"),
                                   layout.Picture("coinButtonPressed", "Button_Orange_Pressed"), "100 COINS",
                                   layout.Rect("coinButton", {0.28f, 0.462f, 0.38f, 0.085f}));
    drs->AdObject = &OfferButton(ui, o, "VideoButton", layout.Picture("videoButton", "Button_Green"),
                                 layout.Picture("videoButtonPressed", "Button_Green_Pressed"), "WATCH VIDEO",
                                 layout.Rect("videoButton", {0.72f, 0.462f, 0.38f, 0.085f}));
    Label(ui, o, "OfferNote", "ONE REVIEW PER GAME", layout.Rect("offerNote", {0.5f, 0.375f, 0.8f, 0.03f}),
          20, Color::White(), false);
    UIImage& close = ui.Image(o, "CloseButton", layout.Picture("closeButton", "RoundButton_Red"), {1, 1});
    close.preserveAspect = true;
    Place(close.gameObject(), layout.Rect("closeButton", {0.9f, 0.545f, 0.1f, 0.056f}));
    close.gameObject().AddComponent<UIButton>()->onClick = [drs] { drs->CloseButton(); };
    UIImage& glyph =
        ui.Image(close.gameObject().transform, "Glyph", layout.Picture("closeGlyph", "Glyph_Close"),
                 close.gameObject().GetComponent<UIRect>()->size * 0.6f);
    glyph.preserveAspect = true;
    glyph.raycastTarget = false;
    UIImage& strip = Plain(ui, o, "UpDownTextPanel", layout.Colour("messageColor", "#14233CF0"),
                           layout.Rect("messageStrip", {0.5f, 0.0f, 0.8f, 0.055f}), 18);
    drs->UpDownTextPanel = &strip.gameObject();
    TextStyle message;
    message.fontSize = 26;
    message.bold = true;
    message.color = Color::FromHex("#F7C531");
    drs->UpdownText = &ui.Text(strip.gameObject().transform, "UpdownText", "", message,
                               strip.gameObject().GetComponent<UIRect>()->size);
    strip.gameObject().SetActive(false);
    umpire->ThirdUmpireDRS = &offer;

    display.SetActive(false);
}

void AssembleGameOver(Scene& scene, UIBuilder& ui, Transform& canvas) {
    const Layout layout("gameover.json");
    GameObject& holder = scene.CreateObject("Over", &canvas);
    auto* over = holder.AddComponent<GameOverGUIControl>();
    over->youLoseTime = layout.Number("youLoseTime", 1.2f);
    GameObject& screen = FullScreen(ui, holder.transform, "GameOverScreen");
    Transform& s = screen.transform;
    over->screen = &screen;
    Plain(ui, s, "Veil", layout.Colour("veilColor", "#0000004D"), layout.Rect("veil", {0.5f, 0.5f, 1, 1}), 0);

    const std::string plate = layout.Picture("plate", "Plate_Wide");
    over->YouLose = &Picture(ui, s, "YouLose", layout.Picture("youLose", "Banner_YouLose"),
                             layout.Rect("youLose", {0.5f, 0.7f, 0.86f, 0.12f}))
                         .gameObject();
    over->Over1 = &Picture(ui, s, "Over1", layout.Picture("over1", "Banner_Game"),
                           layout.Rect("over1", {0.285f, 0.86f, 0.44f, 0.1f}))
                       .gameObject();
    over->Over2 = &Picture(ui, s, "Over2", layout.Picture("over2", "Banner_Over"),
                           layout.Rect("over2", {0.715f, 0.86f, 0.44f, 0.1f}))
                       .gameObject();
    over->vs = &Label(ui, s, "vs", "", layout.Rect("caption", {0.5f, 0.79f, 0.9f, 0.035f}), 26);

    const Box scoreBox = layout.Rect("scorePlate", {0.5f, 0.705f, 0.56f, 0.1f});
    UIImage& score = Picture(ui, s, "Score", plate, scoreBox);
    score.preserveAspect = false;
    over->Score = &score.gameObject();
    TextStyle big;
    big.fontSize = 64;
    big.bold = true;
    big.shadow = true;
    over->ActualScore = &ui.Text(score.gameObject().transform, "ActualScore", "0", big,
                                 score.gameObject().GetComponent<UIRect>()->size);
    over->TopScore = &Label(ui, s, "TopScore", "", layout.Rect("topScore", {0.5f, 0.63f, 0.6f, 0.035f}), 28,
                            Color::FromHex("#F7C531"));

    UIImage& streak =
        Picture(ui, s, "Streak", plate, layout.Rect("streakPlate", {0.5f, 0.57f, 0.56f, 0.055f}));
    streak.preserveAspect = false;
    over->Streak = &streak.gameObject();
    const Vector2 streakSize = streak.gameObject().GetComponent<UIRect>()->size;
    TextStyle small;
    small.fontSize = 24;
    small.bold = true;
    UIText& streakLabel = ui.Text(streak.gameObject().transform, "StreakLabel", "WIN STREAK", small,
                                  {streakSize.x * 0.6f, streakSize.y});
    streakLabel.gameObject().GetComponent<UIRect>()->SetLocalPosition({-streakSize.x * 0.15f, 0});
    small.fontSize = 30;
    small.color = Color::FromHex("#F7C531");
    over->WinStreak =
        &ui.Text(streak.gameObject().transform, "WinStreak", "0", small, {streakSize.x * 0.3f, streakSize.y});
    over->WinStreak->gameObject().GetComponent<UIRect>()->SetLocalPosition({streakSize.x * 0.3f, 0});

    // The share-your-score pop-up: it takes every touch until it is closed.
    GameObject& share = FullScreen(ui, s, "ShareScreen");
    Transform& sh = share.transform;
    UIImage& sharePanel = ui.Panel(sh, "SharePanel", {1, 1});
    Place(sharePanel.gameObject(), layout.Rect("share", {0.5f, 0.375f, 0.84f, 0.28f}));
    over->UpText =
        &Label(ui, sh, "UpText", "TOP SCORE", layout.Rect("shareTitle", {0.5f, 0.465f, 0.8f, 0.05f}), 44,
               Color::FromHex("#F7C531"));
    over->DownText =
        &Label(ui, sh, "DownText", "", layout.Rect("shareLine", {0.5f, 0.405f, 0.8f, 0.04f}), 34);
    UIButton& shareButton = ui.Button(sh, "ShareButton", "SHARE", {1, 1});
    Place(shareButton.gameObject(), layout.Rect("shareButton", {0.3f, 0.3f, 0.34f, 0.07f}));
    shareButton.onClick = [] {
        if (GUIControl* gui = GUIControl::instance) gui->UI_GameOverShare();
    };
    UIButton& closeButton = ui.Button(sh, "CloseButton", "CLOSE", {1, 1});
    Place(closeButton.gameObject(), layout.Rect("closeButton", {0.7f, 0.3f, 0.34f, 0.07f}));
    closeButton.onClick = [over] { over->CloseShareScreen(); };
    share.SetActive(false);
    over->ShareScreen = &share;

    screen.SetActive(false);
}

}  // namespace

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
