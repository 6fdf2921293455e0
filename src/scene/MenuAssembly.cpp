/*
 * Builds the game-over menu and the advert controller from menu.json. AssembleMenu makes the
 * builder and the layout, then BuildAdControl and BuildGameMenu use them; the latter hangs a
 * GameMenu under the slide panel, reads its timings and scales, and only then builds the offers
 * that depend on them. A press goes to GameMenu, whose onVideo, onTeams and onPrize callbacks hold
 * the calls that leave the menu. The panel must exist beforehand, or no menu is built.
 */
#include "scene/MenuAssembly.h"

#include "autoplay/MenuAutoPlayer.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/MenuLayout.h"
#include "scene/ScreensAssembly.h"
#include "store/AdControl.h"
#include "store/FreeTeamGift.h"
#include "store/GiftControl.h"
#include "store/RotateCoin.h"
#include "ui/AndroidBackButton.h"
#include "ui/GUIControl.h"
#include "ui/GameMenu.h"
#include "ui/KeyChoice.h"
#include "ui/SlidePanelControl.h"

namespace {

// What sets one offer apart from the others. The name is also the stem for its picture and caption
// objects: "TeamButton" gives "TeamButtonImage" and "TeamButtonText".
struct Offer {
    const char* name;
    const char* face;  // the colour of its face, by palette name
    const char* picture;
    const char* box;
};

// One offer: a button face at its rest scale (drawn larger by that much), its picture over it (which
// bobs) and its caption (beside the face, so that it keeps its size while the face pulses).
GameObject& BuildOffer(const MenuLayout& l, Transform& root, GameMenu& menu, const Offer& o, UIText*& caption,
                       GameObject*& picture) {
    const LayoutBox b = l.Rect(o.box);
    UIImage& face = l.ui().Image(root, o.name, "", {1, 1});
    auto* rect = face.gameObject().GetComponent<UIRect>();
    rect->PlaceByFraction(b.x, b.y);
    // Dividing by the rest scale cancels the scaling on the next line, so the face fills its box
    // when at rest. With a box 0.24 wide and a scale of 1.2 the size is 0.20, drawn as 0.24. The
    // scale must not be zero.
    rect->SetSizeByFraction(b.w / menu.restScale, b.h / menu.restScale);
    face.gameObject().transform.localScale = Vector3{menu.restScale, menu.restScale, 1};
    l.ui().DressButton(face, Palette(o.face));
    auto* button = face.gameObject().AddComponent<UIButton>();
    l.ui().FitButton(*button);

    const LayoutBox p = l.Rect("menu.picture");
    UIImage& image = l.ui().Image(root, std::string(o.name) + "Image", o.picture, {1, 1});
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto* imageRect = image.gameObject().GetComponent<UIRect>();
    // The picture shares the face's x but takes its height from imageLow, one end of its bob. Only
    // the width and height of "menu.picture" are used.
    imageRect->PlaceByFraction(b.x, menu.imageLow);
    imageRect->SetSizeByFraction(p.w, p.h);
    picture = &image.gameObject();

    const LayoutBox c = l.Rect("menu.caption");
    TextStyle style;
    style.fontSize = 19;
    style.bold = true;
    style.shadow = true;
    style.lineSpacing = 0.95f;
    style.color = l.ui().style().buttonTextColor;
    caption = &l.ui().Text(root, std::string(o.name) + "Text", "", style, {1, 1});
    auto* captionRect = caption->gameObject().GetComponent<UIRect>();
    // The caption box is an offset from the face's centre, not a place on the screen: a face at x
    // 0.50 with a caption x of 0.03 puts the caption at 0.53.
    captionRect->PlaceByFraction(b.x + c.x, b.y + c.y);
    captionRect->SetSizeByFraction(c.w, c.h);
    // A caption wider than its card takes a second line ("WIN" over "PRIZE").
    caption->style.maxWidth = captionRect->size.x;
    return face.gameObject();
}

// Here x is the centre of the button pointed at and the box's x is added to it, while the box's y
// is used as it stands. The finger starts hidden.
GameObject& Finger(const MenuLayout& l, Transform& root, const char* name, float x) {
    const LayoutBox f = l.Rect("menu.finger");
    UIImage& finger = l.ui().Image(root, name, "Glyph_Tap", {1, 1});
    finger.preserveAspect = true;
    finger.raycastTarget = false;
    auto* rect = finger.gameObject().GetComponent<UIRect>();
    rect->PlaceByFraction(x + f.x, f.y);
    rect->SetSizeByFraction(f.w, f.h);
    finger.gameObject().SetActive(false);
    return finger.gameObject();
}

// The value a field already holds is passed as its own fallback, so a key absent from the file
// leaves GameMenu's default in place. This has to run before the offers and the strip are built,
// which read restScale, imageLow and stripHidden.
void ReadLooks(const MenuLayout& l, GameMenu& m) {
    m.restScale = l.Number("menu", "restScale", m.restScale);
    m.pulseScale = l.Number("menu", "pulseScale", m.pulseScale);
    m.pulseHalf = l.Number("menu", "pulseHalfSeconds", m.pulseHalf);
    m.dimOpacity = l.Number("menu", "dimOpacity", m.dimOpacity);
    m.fadeTime = l.Number("menu", "fadeSeconds", m.fadeTime);
    m.imageLow = l.Number("menu", "imageLow", m.imageLow);
    m.imageHigh = l.Number("menu", "imageHigh", m.imageHigh);
    m.bobHalf = l.Number("menu", "bobHalfSeconds", m.bobHalf);
    m.stripShown = l.Number("menu", "stripShown", m.stripShown);
    m.stripHidden = l.Number("menu", "stripHidden", m.stripHidden);
    m.stripMove = l.Number("menu", "stripMoveSeconds", m.stripMove);
    m.stripWait = l.Number("menu", "stripWaitSeconds", m.stripWait);
    m.unfoldTime = l.Number("menu", "unfoldSeconds", m.unfoldTime);
    m.mainMenuFrom = l.Number("menu", "mainMenuFrom", m.mainMenuFrom);
    m.mainMenuSlide = l.Number("menu", "mainMenuSlideSeconds", m.mainMenuSlide);
    m.hintTime = l.Number("menu", "hintSeconds", m.hintTime);
    m.resetDelay = l.Number("menu", "resetDelaySeconds", m.resetDelay);
}

// A null object counts as not up, so callers need no check of their own.
bool Up(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

// The arrows go through the three offers and the game-over menu's buttons; Enter plays again unless
// another is chosen. Only while the game-over menu is on top.
void AddMenuKeys(const SlidePanelControl& slide, GameMenu& menu) {
    auto* keys = menu.gameObject().AddComponent<KeyChoice>();
    GameObject* play =
        slide.gameOverMenu != nullptr ? slide.gameOverMenu->FindDescendant("PlayAgain") : nullptr;
    // PlayAgain keeps its slot even when it was not found, so that index 3 means the same thing
    // either way. The main buttons are appended after it for the same reason.
    keys->buttons = {menu.VideoButton, menu.TeamButton, menu.PrizeButton, play};
    keys->mainButton = 3;
    if (slide.mainButtons != nullptr) {
        // Looks at direct children alone and passes over those without a UIButton, such as plates
        // or labels.
        for (Transform* t : slide.mainButtons->transform.children()) {
            if (t->gameObject().GetComponent<UIButton>() != nullptr)
                keys->buttons.push_back(&t->gameObject());
        }
    }
    // (A screen on top of the menu, the advert card or the store offer, holds the keys itself.)
    keys->onTop = [] {
        // Without a back-key handler the state of the game is unknown here, and the menu then
        // takes no keys.
        if (AndroidBackButton::instance == nullptr ||
            AndroidBackButton::instance->GetCurrentState() != IAndroidBackButton::GAME_OVER)
            return false;
        // A screen that was not built has a null instance and counts as closed, so the menu keeps
        // its keys without it.
        return !(GiftControl::instance != nullptr && Up(GiftControl::instance->screen)) &&
               !(FreeTeamGift::instance != nullptr && Up(FreeTeamGift::instance->screen)) &&
               !(RotateCoin::instance != nullptr && Up(RotateCoin::instance->screen));
    };
}

void BuildGameMenu(Scene& scene, const MenuLayout& l) {
    auto* slide = scene.FindComponent<SlidePanelControl>();
    GUIControl* gui = scene.FindComponent<GUIControl>();
    // The menu lives under the slide panel, so without one there is nothing to attach it to. A
    // missing GUIControl does not stop the build; the handlers that use it check for null.
    if (slide == nullptr || slide->panel == nullptr) return;
    GameObject& rootObject = l.FullScreen(slide->panel->transform, "GameMenu");
    Transform& root = rootObject.transform;
    auto* menu = rootObject.AddComponent<GameMenu>();
    ReadLooks(l, *menu);
    // These are the existing main buttons, handed over by pointer and not built again.
    menu->MainMenu = slide->mainButtons;

    UIText* videoText = nullptr;
    UIText* teamText = nullptr;
    UIText* prizeText = nullptr;
    menu->VideoButton =
        &BuildOffer(l, root, *menu, {"VideoButton", "green", "Glyph_Video", "menu.videoButton"}, videoText,
                    menu->VideoImage);
    menu->TeamButton =
        &BuildOffer(l, root, *menu, {"TeamButton", "buttonBlue", "prizeCoverTeam", "menu.teamButton"},
                    teamText, menu->TeamImage);
    menu->PrizeButton =
        &BuildOffer(l, root, *menu, {"PrizeButton", "orange", "Glyph_Gift", "menu.prizeButton"}, prizeText,
                    menu->PrizeImage);
    menu->VideoText = videoText;
    menu->TeamText = teamText;
    menu->PrizeText = prizeText;
    // The fingers take their x from the layout boxes of the buttons they point at: Tap1 the prize,
    // Tap2 the teams.
    menu->Tap1 = &Finger(l, root, "Tap1", l.Rect("menu.prizeButton").x);
    menu->Tap2 = &Finger(l, root, "Tap2", l.Rect("menu.teamButton").x);

    UIImage& strip = l.Plate(root, "UpDown", "menu.strip", Palette("rim"));
    strip.raycastTarget = false;
    // Plate has put the strip at its layout box; this keeps that x and moves y to the hidden
    // height, a share of the screen's height. A stripHidden of 0.6 on a screen 1000 high gives
    // 600.
    if (auto* r = strip.gameObject().GetComponent<UIRect>())
        r->SetLocalPosition({r->LocalPosition().x, menu->stripHidden * scene.screenSize().y});
    TextStyle message;
    message.fontSize = 24;
    message.bold = true;
    message.color = Palette("gold");
    menu->UpDownText = &l.ui().Text(strip.gameObject().transform, "UpDownText", "", message,
                                    strip.gameObject().GetComponent<UIRect>()->size);
    menu->UpDown = &strip.gameObject();
    strip.gameObject().SetActive(false);

    // The offers go through GameMenu first, so the callbacks below can change without touching the
    // buttons.
    menu->VideoButton->GetComponent<UIButton>()->onClick = [menu] { menu->VideoPressed(); };
    menu->TeamButton->GetComponent<UIButton>()->onClick = [menu] { menu->TeamPressed(); };
    menu->PrizeButton->GetComponent<UIButton>()->onClick = [menu] { menu->PrizePressed(); };
    // The instance is read at the press, so the advert controller may come and go between building
    // and pressing.
    menu->onVideo = [] {
        if (AdControl::instance != nullptr) AdControl::instance->ShowIncentivisedVideoAdd();
    };
    // The team toss costs what the teams button asks for, and its first opening ends the finger on
    // that button ("TapSecTime"); the prize is the Man of the Match gift ("TapFirstTime").
    menu->onTeams = [gui] {
        // The names cross here: the teams offer calls PrizeButton, while the prize offer calls
        // UI_GiftButton.
        if (gui != nullptr) gui->PrizeButton();
    };
    menu->onPrize = [gui] {
        if (gui != nullptr) gui->UI_GiftButton();
    };
    // Folded flat to zero height, yet still active, so the menu starts unseen and has to be
    // unfolded by its y scale.
    rootObject.transform.localScale = Vector3{1, 0, 1};
    AddMenuKeys(*slide, *menu);

    // TimeControl is optional; when present it gets the same prize button and picture that
    // GameMenu holds.
    if (TimeControl* time = scene.FindComponent<TimeControl>()) {
        time->PrizeButton = menu->PrizeButton;
        time->PrizeImage = menu->PrizeImage;
    }
}

// The controller sits on its own object, apart from the screen root that carries its label, so
// hiding the label leaves the controller running.
void BuildAdControl(Scene& scene, const MenuLayout& l) {
    GameObject& ads = scene.CreateObject("AdsControl");
    auto* control = ads.AddComponent<AdControl>();
    GameObject& root = ScreenRoot(scene, "VideoReward");
    UIText& label = l.Label(root.transform, "AdNumCoin", "+20 COINS", 56, "ad.coins", Palette("gold"));
    label.gameObject().SetActive(false);
    control->AdNumCoin = &label.gameObject();
}

}  // namespace

void AssembleMenu(Scene& scene, const SceneOptions& options) {
    UIBuilder ui(scene, UIStyle::Load());
    // The layout keeps a reference to the builder, so the builder is declared first and outlives
    // it. Both end with this function, and the handlers set above hold neither.
    const MenuLayout l(scene, ui, "menu.json");
    BuildAdControl(scene, l);
    BuildGameMenu(scene, l);
    if (options.autoplay) scene.CreateObject("MenuAutoPlayer").AddComponent<MenuAutoPlayer>();
}
