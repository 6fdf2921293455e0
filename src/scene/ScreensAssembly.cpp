#include "scene/ScreensAssembly.h"
#include "scene/ProjectPages.h"

#include <array>
#include <set>
#include <string>

#include "field/Batsman.h"
#include "field/BowlerControl.h"
#include "field/CameraScript.h"
#include "field/UmpireAnim.h"
#include "field/Wicket.h"
#include "levels/TimeControl.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextOnScreen.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/ScreensAssembly2.h"
#include "store/AdvertCard.h"
#include "store/STI.h"
#include "ui/AndroidBackButton.h"
#include "ui/BonusStreak.h"
#include "ui/CallOutBand.h"
#include "ui/CdControl.h"
#include "ui/ChaserMarker.h"
#include "ui/GUIControl.h"
#include "ui/HUDControl.h"
#include "ui/HUDperfectScript.h"
#include "ui/ImageJump.h"
#include "ui/ImageTween.h"
#include "ui/Jump.h"
#include "ui/JustTween.h"
#include "ui/KeyChoice.h"
#include "ui/LevelGUIControl.h"
#include "ui/MeterUIscript.h"
#include "ui/PanelControl.h"
#include "ui/Pbutton.h"
#include "ui/PerfectGUI.h"
#include "ui/ScrollPanelControl.h"
#include "ui/ShowOnce.h"
#include "ui/SixVortle.h"
#include "ui/SlidePanelControl.h"

namespace {

const Color WHITE = Color::White();
const Color DIM = Color::FromHex("#000000A0");

// The layout of data/screens.json and the builder, with the steps every screen uses.
class Layout {
public:
    explicit Layout(Scene& scene) : scene_(scene), ui_(scene, UIStyle::Load()), file_("screens.json") {}

    ~Layout() {
        // A layout name nobody asked for is a typo in the data file.
        for (const auto& [key, value] : file_.Section("layout").items()) {
            if (!used_.contains(key)) data().Report("layout." + key, "is not a piece of any screen");
        }
    }

    UIBuilder& ui() { return ui_; }
    const DataFile& data() const { return file_.data(); }

    LayoutBox Box(const std::string& name) {
        used_.insert(name);
        return file_.Box(name);
    }

    // Places and sizes an element by its layout entry.
    GameObject& Place(GameObject& o, const std::string& name) {
        const LayoutBox f = Box(name);
        if (UIRect* r = o.GetComponent<UIRect>()) {
            r->PlaceByFraction(f.x, f.y);
            r->SetSizeByFraction(f.w, f.h);
        }
        return o;
    }

    Vector2 Size(const std::string& name) {
        const LayoutBox f = Box(name);
        const Vector2 screen = scene_.screenSize();
        return {f.w * screen.x, f.h * screen.y};
    }

    GameObject& Group(Transform& parent, const std::string& name, const std::string& box) {
        GameObject& o = ui_.Element(parent, name, {0, 0});
        return Place(o, box);
    }

    UIImage& Plate(Transform& parent, const std::string& name, const std::string& box,
                   Color colour = Palette("plate")) {
        UIImage& image = ui_.Image(parent, name, "", {0, 0});
        image.color = colour;
        image.cornerRadius = 18;
        image.shadow = ui_.style().buttonShadow;
        Place(image.gameObject(), box);
        return image;
    }

    UIImage& Picture(Transform& parent, const std::string& name, const std::string& picture,
                     const std::string& box) {
        UIImage& image = ui_.Image(parent, name, picture, {0, 0});
        image.preserveAspect = true;
        image.raycastTarget = false;
        Place(image.gameObject(), box);
        return image;
    }

    // A text at a local offset from its parent's pivot.
    UIText& Label(Transform& parent, const std::string& name, const std::string& text, float size,
                  Vector2 at = {}, Color colour = WHITE, bool bold = true) {
        TextStyle style;
        style.fontSize = size;
        style.bold = bold;
        style.color = colour;
        style.shadow = true;
        UIText& t = ui_.Text(parent, name, text, style);
        t.transform().localPosition = {at.x, at.y, 0};
        return t;
    }

    UIButton& Button(Transform& parent, const std::string& name, const std::string& label,
                     const std::string& box, Color colour) {
        UIButton& b = ui_.Button(parent, name, label, {0, 0});
        if (auto* face = b.gameObject().GetComponent<UIImage>()) face->color = colour;
        Place(b.gameObject(), box);
        // The label is as big as the button was when it was built: give it the button's size.
        if (UIText* text = UIBuilder::LabelOf(b)) {
            if (auto* r = text->gameObject().GetComponent<UIRect>()) r->size = Size(box);
        }
        return b;
    }

private:
    Scene& scene_;
    UIBuilder ui_;
    LayoutFile file_;
    std::set<std::string> used_;
};

Transform& T(GameObject& o) {
    return o.transform;
}
template <class C>
Transform& T(C& c) {
    return c.transform();
}
template <class C>
GameObject* G(C& c) {
    return &c.gameObject();
}

void ForBatsmen(Scene& scene, void (Batsman::*action)()) {
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        if (GameObject* o = scene.FindWithTag(tag)) {
            if (Batsman* b = o->GetComponent<Batsman>()) (b->*action)();
        }
    }
}

// The label sinks while the button is held.
void PressedLook(UIButton& button) {
    UIText* label = UIBuilder::LabelOf(button);
    if (label == nullptr) return;
    button.gameObject().AddComponent<Pbutton>()->TextObject = &label->gameObject();
}

// The field's signs are said in one line across the screen, one at a time. The line has its own
// root, over the HUD: it speaks while the HUD is hidden too (a run out ends the over).
GameObject& BuildCallOutBand(Scene& scene, Layout& l, GameObject& banner) {
    GameObject& holder = scene.CreateObject("CallOutBand");
    auto* band = holder.AddComponent<CallOutBand>();
    band->banner = &banner;
    auto add = [band](GameObject* sign) {
        if (sign != nullptr) band->signs.push_back(sign);
    };
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        GameObject* runner = scene.FindWithTag(tag);
        if (Batsman* b = runner != nullptr ? runner->GetComponent<Batsman>() : nullptr) {
            add(b->perfectText);
            add(b->LateText);
        }
    }
    for (const char* tag : {"Wicket1", "Wicket2"}) {
        GameObject* w = scene.FindWithTag(tag);
        if (Wicket* wicket = w != nullptr ? w->GetComponent<Wicket>() : nullptr) {
            add(wicket->strikerEnd ? wicket->Keeper_sign : wicket->Bowler_sign);
        }
    }
    if (GameObject* bowler = scene.FindWithTag("Bowlerr")) {
        if (auto* control = bowler->GetComponent<BowlerControl>()) add(control->WideMeshText);
    }
    if (GameObject* umpire = scene.FindWithTag("Umpire")) {
        if (auto* anim = umpire->GetComponent<UmpireAnim>()) {
            add(anim->OutSign);
            // A run out says how far the over fell short.
            band->detail = [out = anim->OutSign](const GameObject& sign) -> std::string {
                const HUDControl* hud = HUDControl::instance;
                if (&sign != out || hud == nullptr) return {};
                const int short_ = hud->totalRunsRequired - hud->currentRuns;
                if (short_ <= 0) return {};
                return std::to_string(short_) + (short_ == 1 ? " RUN SHORT" : " RUNS SHORT");
            };
        }
    }
    GameObject& root = ScreenRoot(scene, "CallOuts");
    GameObject& place = l.Group(T(root), "CallOut", "hud.callOut");
    UIText& line = l.Label(T(place), "Line", "", 44, {}, Palette("gold"));
    line.FitWidth(l.Size("hud.callOut").x, 2);
    band->line = &line;
    line.gameObject().SetActive(false);
    return place;
}

HUDControl& BuildHud(Scene& scene, Layout& l) {
    GameObject& holder = scene.CreateObject("HudObject", nullptr, "HudObject");
    auto* hud = holder.AddComponent<HUDControl>();
    GameObject& root = ScreenRoot(scene, "HUD");
    hud->hud = &root;
    const float h = scene.screenSize().y;

    // The plates' captions at the least size of the type scale, in the regular weight so that RUNS TO
    // WIN fits its plate.
    const auto caption = [&l, h](Transform& plate, const char* words) {
        l.Label(plate, "Caption", words, 19, {0, 0.02f * h}, Palette("gold")).style.bold = false;
    };
    UIImage& runs = l.Plate(T(root), "RunsPlate", "hud.runsPlate");
    caption(T(runs), "RUNS TO WIN");
    hud->UpRequiredScore = G(l.Label(T(runs), "UpRequiredScore", "0", 34, {0, -0.011f * h}));
    UIImage& score = l.Plate(T(root), "ScorePlate", "hud.scorePlate", Palette("scoreBlue"));
    hud->ScoreTween = G(score);
    caption(T(score), "SCORE");
    hud->currentScore = G(l.Label(T(score), "currentScore", "0", 34, {0, -0.011f * h}));
    // The score plate bounces as the streak bonus counts into it.
    if (auto* time = scene.FindComponent<TimeControl>()) time->Score = G(score);
    UIImage& balls = l.Plate(T(root), "BallsPlate", "hud.ballsPlate");
    caption(T(balls), "BALLS LEFT");
    hud->UpBallLeft = G(l.Label(T(balls), "UpBallLeft", "0", 34, {0, -0.011f * h}));
    hud->TopScore1 =
        G(l.Label(T(l.Group(T(root), "TopLine", "hud.topLine")), "TopScore1", "", 24, {}, WHITE));

    UIImage& banner = l.Plate(T(root), "NT", "hud.banner", Color::FromHex("#E0413AE6"));
    banner.cornerRadius = 0;
    if (auto* r = banner.gameObject().GetComponent<UIRect>()) r->pivot = {0, 0.5f};
    hud->NT = G(banner);
    const Vector2 bannerSize = l.Size("hud.banner");
    UIText& next = l.Label(T(banner), "NextTgt", "", 26, {0.5f * bannerSize.x, 0});
    next.style.lineSpacing = 1.1f;
    hud->NextTgt = G(next);
    UIImage& line = l.ui().Image(T(banner), "underLine", "", {0.6f * bannerSize.x, 4});
    line.color = Palette("gold");
    line.transform().localPosition = {0.5f * bannerSize.x, -0.42f * bannerSize.y, 0};
    hud->underLine = G(line);
    banner.gameObject().SetActive(false);

    UIImage& up2 = l.Plate(T(root), "UP2", "hud.up2");
    const Vector2 up2Size = l.Size("hud.up2");
    l.Label(T(up2), "Need", "RUNS TO WIN", 22, {-0.22f * up2Size.x, 0.22f * up2Size.y}, Palette("gold"));
    l.Label(T(up2), "From", "BALLS LEFT", 22, {0.22f * up2Size.x, 0.22f * up2Size.y}, Palette("gold"));
    hud->UP2 = G(up2);
    hud->up2Runs = G(l.Label(T(up2), "Runs", "0", 52, {-0.22f * up2Size.x, -0.12f * up2Size.y}));
    hud->up2Balls = G(l.Label(T(up2), "Balls", "0", 52, {0.22f * up2Size.x, -0.12f * up2Size.y}));
    up2.transform().localScale = {0, 0, 0};

    UIButton& six = l.Button(T(root), "sixButton", "6", "hud.six", Palette("orange"));
    six.onClick = [&scene] { ForBatsmen(scene, &Batsman::HitSix); };
    six.hitPadding = 10;
    hud->sixButton = G(six);
    six.gameObject().SetActive(false);
    UIButton& dive = l.Button(T(root), "diveButton", "DIVE", "hud.dive", Palette("dive"));
    dive.onClick = [&scene] { ForBatsmen(scene, &Batsman::OnSwipe); };
    dive.hitPadding = 10;
    hud->diveButton = G(dive);
    dive.gameObject().SetActive(false);

    UIImage& panel = l.Plate(T(root), "panel", "hud.panel");
    panel.cornerRadius = 0;
    if (auto* r = panel.gameObject().GetComponent<UIRect>()) r->pivot = {0.5f, 0};
    hud->panel = G(panel);
    hud->SocialName =
        G(l.Label(T(panel), "SocialName", "", 24, {0, 0.5f * l.Size("hud.panel").y}, Palette("gold")));

    UIButton& pause = l.Button(T(root), "pausebutton", "II", "hud.pause", Palette("grey"));
    pause.onClick = [] {
        if (AndroidBackButton::instance != nullptr) AndroidBackButton::instance->SwitchState(4);
    };
    hud->pausebutton = G(pause);
    hud->playOnly = {G(runs), G(balls), hud->TopScore1, G(pause)};

    // The power meter: a bar that grows upwards, the six icon above it.
    GameObject& meterObject = l.ui().Element(T(root), "Meter", {0, 0});
    auto* meter = meterObject.AddComponent<MeterUIscript>();
    UIImage& back = l.Plate(T(meterObject), "MeterBack", "hud.meter", Color::FromHex("#00000080"));
    back.shadow.on = false;
    back.cornerRadius = 8;
    UIImage& fill = l.ui().Image(T(back), "ChangeUI", "", l.Size("hud.meter"));
    fill.color = Palette("orange");
    fill.cornerRadius = 8;
    if (auto* r = fill.gameObject().GetComponent<UIRect>()) r->pivot = {0.5f, 0};
    fill.transform().localPosition = {0, -0.5f * l.Size("hud.meter").y, 0};
    fill.transform().localScale = {1, 0, 1};
    meter->ChangeUI = G(fill);
    // A round badge, not a plate: it is the meter's label, not a button to press.
    UIImage& icon = l.Picture(T(meterObject), "SixIconUI", "Icon_Six", "hud.meterIcon");
    meter->SixIconUI = G(icon);

    // The HUD copy of "perfect", flying from the runner to the meter.
    GameObject& perfect = l.Group(T(root), "PerfectUI", "hud.perfect");
    // Rimmed: it has to read over the grass while it fades on its way.
    l.Label(T(perfect), "Text", "PERFECT!", 34, {}, Palette("gold")).style.outline = Palette("plate");
    auto* copy = perfect.AddComponent<HUDperfectScript>();
    copy->meter = meter;
    hud->PerfectUI = &perfect;
    perfect.SetActive(false);

    // A mark at the screen's edge towards the chasing fielder while he is out of view.
    UIImage& chaser = l.ui().Image(T(root), "ChaserMarker", "", l.Size("hud.chaserMarker"));
    chaser.color = Palette("orange");
    chaser.cornerRadius = 0.5f * l.Size("hud.chaserMarker").x;
    chaser.shadow = l.ui().style().buttonShadow;
    chaser.raycastTarget = false;
    chaser.opacity = 0;
    chaser.gameObject().AddComponent<ChaserMarker>();

    // The flash of a six over the whole screen, under the commentator.
    UIImage& flash = l.ui().Image(T(root), "SixFlash", "", {0, 0});
    flash.color = Color::White();
    flash.raycastTarget = false;
    if (auto* r = flash.gameObject().GetComponent<UIRect>()) {
        r->PlaceByFraction(0.5f, 0.5f);
        r->SetSizeByFraction(1, 1);
    }
    flash.gameObject().SetActive(false);
    // The commentator's call-out over a power shot, shown by the camera's six trigger.
    UIImage& vortle = l.Picture(T(root), "Vortle", "cheerleader1", "hud.vortle");
    // His call written over his head, so a six reads at a glance with the sound off too.
    const Vector2 vortleSize = l.Size("hud.vortle");
    UIImage& call =
        l.ui().Image(T(vortle), "SixCall", "Banner_Six", {vortleSize.x * 1.3f, vortleSize.y * 0.4f});
    call.preserveAspect = true;
    call.raycastTarget = false;
    call.transform().localPosition = {0, 0.62f * vortleSize.y, 0};
    vortle.gameObject().SetActive(false);
    vortle.gameObject().AddComponent<SixVortle>()->flash = G(flash);
    if (GameObject* cam = scene.FindWithTag("MainCamera")) {
        if (auto* script = cam->GetComponent<CameraScript>()) {
            script->Vortle = G(vortle);
            script->vortleShowTime = SixVortle::SHOW_TIME;
            script->PauseButton = hud->pausebutton;
            script->sixMeter = &meterObject;
        }
    }

    // The "perfect" text over each runner.
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        GameObject* runner = scene.FindWithTag(tag);
        if (runner == nullptr) continue;
        GameObject& text = scene.CreateObject("PerfectText", &runner->transform);
        text.transform.localPosition = {0, 0.1f, 0.25f};
        auto* mesh = text.AddComponent<TextMesh>();
        mesh->text = "PERFECT!";
        mesh->color = Palette("gold");
        mesh->characterSize = 0.18f;
        mesh->outline = Palette("plate");
        // Whole even when the runner is at the screen's edge.
        text.AddComponent<TextOnScreen>();
        text.AddComponent<PerfectGUI>()->hudCopy = &perfect;
        text.SetActive(false);
        if (Batsman* b = runner->GetComponent<Batsman>()) b->perfectText = &text;
    }
    copy->startFrom = &BuildCallOutBand(scene, l, banner.gameObject());
    return *hud;
}

// The keyboard's (and a pad's) way through the level screen: the arrows ring its buttons from the top
// down (GOAL, SET, SHOP, TOP, TAP TO PLAY) and Enter presses the ringed one, or TAP TO PLAY while none
// is ringed, so that Enter and Space still start the over. The sign-in prompt has its own two.
void AddLevelKeys(Scene& scene, LevelGUIControl& level, GameObject& yes, GameObject& no) {
    const auto onLevel = [&scene] {
        const AdvertCard* card = scene.FindComponent<AdvertCard>();
        if (card != nullptr && card->shown()) return false;
        // Screens opened over the level screen (the leaderboard, the store, the settings) take the
        // back key from it.
        const auto* back = scene.FindComponent<IAndroidBackButton>();
        return back == nullptr || back->GetCurrentState() == IAndroidBackButton::MAIN_MENU;
    };
    auto* keys = level.gameObject().AddComponent<KeyChoice>();
    keys->buttons = {level.ObjectiveButton, level.SettingPlay, level.StoreButton, level.LeaderButton,
                     level.TapButton};
    keys->mainButton = 4;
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

LevelGUIControl& BuildLevel(Scene& scene, Layout& l, GUIControl& gui) {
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
    bob->lowHeight = l.Box("level.one").y;
    bob->highHeight = bob->lowHeight + 0.01f;
    level->GetReady = G(l.Picture(T(root), "GetReady", "Banner_GetReady", "level.getReady"));
    UIImage& team = l.Plate(T(root), "TeamQuad", "level.teamQuad");
    level->TeamQuad = G(team);
    level->vs = G(l.Label(T(team), "vs", "IND VS AUS", 40, {}, WHITE));
    level->Level1 = G(l.Label(T(l.Group(T(root), "Level1", "level.level1")), "Text", "ONE OVER TO WIN", 28,
                              {}, Palette("gold")));
    level->nextMatch =
        G(l.Label(T(l.Group(T(root), "nextMatch", "level.nextMatch")), "Text", "NEXT MATCH", 24));
    level->YouWon =
        G(l.Label(T(l.Group(T(root), "YouWon", "level.youWon")), "Text", "YOU WON!", 60, {}, WHITE));
    // These stand over the crowd on the terraces, light and dark by turns: a dark rim keeps each
    // letter against its own edge.
    for (GameObject* overCrowd : {level->Level1, level->nextMatch, level->YouWon}) {
        if (auto* text = overCrowd->GetComponent<UIText>()) text->style.outline = Palette("rim");
    }
    UIImage& streak = l.Plate(T(root), "WinStreaktext", "level.streak", Palette("gold"));
    l.Label(T(streak), "Caption", "WIN STREAK", 26, {-0.08f * l.Size("level.streak").x, 0},
            Color::FromHex("#14233C"));
    level->WinStreaktext = G(streak);
    level->WinNum = G(l.Label(T(streak), "WinNum", "0", 34, {0.36f * l.Size("level.streak").x, 0},
                              Color::FromHex("#14233C")));

    UIButton& tap = l.Button(T(root), "TapButton", "TAP TO PLAY", "level.tap", Palette("green"));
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
    l.Label(T(bonus), "Text", "+0", 40, {}, Palette("gold"));
    bonus.AddComponent<BonusStreak>();
    level->BonusPoint = &bonus;
    UIImage& coin = l.Picture(T(root), "BonusCoin", "Icon_Coin", "level.bonusCoin");
    coin.gameObject().AddComponent<JustTween>();
    level->BonusCoin = G(coin);
    level->FingerPoint = G(l.Picture(T(root), "FingerPoint", "Hand_Point", "level.finger"));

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

CdControl& BuildCounterBar(Scene& scene, Layout& l) {
    GameObject& holder = scene.CreateObject("CounterBar");
    auto* cd = holder.AddComponent<CdControl>();
    GameObject& root = ScreenRoot(scene, "Counters");
    // Opaque: the field passes under it.
    UIImage& bar = l.Plate(T(root), "Bar", "cd.bar", Color::FromHex("#0B1830"));
    bar.cornerRadius = 0;
    bar.raycastTarget = false;
    cd->bar = G(bar);
    const float rowH = 0.22f * l.Size("cd.bar").y;
    const float icon = 0.4f * l.Size("cd.bar").y;
    UIImage& coin = l.ui().Image(T(bar), "Coin", "Icon_Coin", {icon, icon});
    coin.transform().localPosition = {0, rowH, 0};
    cd->Coin = G(coin);
    cd->coinText = G(l.Label(T(coin), "Count", "0", 22, {icon, 0}, Palette("gold")));
    if (auto* t = cd->coinText->GetComponent<UIText>()) t->style.align = TextAlign::Left;
    UIImage& dive = l.ui().Image(T(bar), "Dive", "Icon_Dive", {icon, icon});
    dive.transform().localPosition = {0, -rowH, 0};
    cd->Dive = G(dive);
    cd->diveText = G(l.Label(T(dive), "Count", "0", 22, {icon, 0}, Palette("dive")));
    if (auto* t = cd->diveText->GetComponent<UIText>()) t->style.align = TextAlign::Left;
    bar.gameObject().SetActive(false);
    // The store's counters follow every balance change on the bar's own counts and icons.
    if (auto* counters = scene.FindComponent<STI>()) {
        counters->coinText = cd->coinText;
        counters->diveText = cd->diveText;
        counters->coins = cd->Coin;
        counters->dive = cd->Dive;
    }
    return *cd;
}

void BuildPanels(Scene& scene, Layout& l, GUIControl& gui, LevelGUIControl& level) {
    // The overlay behind pop-ups.
    GameObject& overlayRoot = ScreenRoot(scene, "Overlay");
    auto* panel = scene.CreateObject("PanelControl").AddComponent<PanelControl>();
    UIImage& dim = l.ui().Image(T(overlayRoot), "Dim", "", {0, 0});
    dim.color = DIM;
    if (auto* r = dim.gameObject().GetComponent<UIRect>()) {
        r->PlaceByFraction(0.5f, 0.5f);
        r->SetSizeByFraction(1, 1);
    }
    panel->overlay = G(dim);
    dim.gameObject().SetActive(false);
    gui.Panel = &panel->gameObject();

    // The store's panel; its goods come with the store.
    GameObject& storeRoot = ScreenRoot(scene, "Store");
    auto* scroll = scene.CreateObject("ScrollPanelControl").AddComponent<ScrollPanelControl>();
    UIImage& store = l.ui().Panel(T(storeRoot), "StorePanel", {0, 0});
    l.Place(store.gameObject(), "store.panel");
    const Vector2 storeSize = l.Size("store.panel");
    l.ui().Title(T(store), "Title", "STORE").transform().localPosition = {0, 0.42f * storeSize.y, 0};
    UIButton& back =
        l.ui().Button(T(store), "StoreBackButton", "BACK", {0.5f * storeSize.x, 0.1f * storeSize.y});
    back.transform().localPosition = {0, -0.4f * storeSize.y, 0};
    back.onClick = [&gui] { gui.StoreBackButton(); };
    scroll->storePanel = G(store);
    scroll->TapButton = level.TapButton;
    scroll->SettingButton = level.SettingPlay;
    scroll->ObjectiveButton = level.ObjectiveButton;
    scroll->Ticker = level.Ticker;
    store.gameObject().SetActive(false);
    gui.ScrollPanel = &scroll->gameObject();

    // The game-over menu and the main buttons, a few seconds after a game over.
    GameObject& slideRoot = ScreenRoot(scene, "SlidePanel");
    auto* slide = scene.CreateObject("SlidePanelControl").AddComponent<SlidePanelControl>();
    UIImage& menu = l.ui().Panel(T(slideRoot), "Menu", {0, 0});
    l.Place(menu.gameObject(), "slide.menu");
    const Vector2 menuSize = l.Size("slide.menu");
    UIButton& play =
        l.ui().Button(T(menu), "PlayAgain", "PLAY AGAIN", {0.8f * menuSize.x, 0.3f * menuSize.y});
    play.transform().localPosition = {0, 0.22f * menuSize.y, 0};
    if (auto* face = play.gameObject().GetComponent<UIImage>()) face->color = Palette("green");
    PressedLook(play);
    play.onClick = [] {
        if (AndroidBackButton::instance != nullptr) AndroidBackButton::instance->SwitchState(5);
    };
    // The play button hops now and then: from its place in the menu by 0.02 H.
    auto* hop = play.gameObject().AddComponent<Jump>();
    hop->restHeight = 0.22f * menuSize.y / scene.screenSize().y;
    hop->upHeight = hop->restHeight + 0.02f;
    // The four buttons below it stand still: on this screen PLAY AGAIN is the one that calls the eye.
    GameObject& buttons = l.ui().Element(T(menu), "MainButtons", {menuSize.x, 0.3f * menuSize.y});
    buttons.transform.localPosition = {0, -0.2f * menuSize.y, 0};
    const std::array<std::pair<const char*, void (GUIControl::*)()>, 4> actions{
        {{"SHOP", &GUIControl::StoreButton},
         {"SHARE", &GUIControl::UI_GameOverShare},
         {"RATE", &GUIControl::RateButton},
         {"SET", &GUIControl::SettingButton}}};
    for (size_t i = 0; i < actions.size(); ++i) {
        UIButton& b = l.ui().Button(T(buttons), actions[i].first, actions[i].first,
                                    {0.21f * menuSize.x, 0.28f * menuSize.y});
        b.transform().localPosition = {(static_cast<float>(i) - 1.5f) * 0.235f * menuSize.x, 0, 0};
        if (UIText* label = UIBuilder::LabelOf(b)) label->style.fontSize = 22;
        b.onClick = [&gui, action = actions[i].second] { (gui.*action)(); };
    }
    slide->panel = &slideRoot;
    slide->gameOverMenu = G(menu);
    slide->mainButtons = &buttons;
    slideRoot.SetActive(false);
    gui.SlidePanel = &slide->gameObject();
}

void BuildIntro(Scene& scene, Layout& l, GUIControl& gui) {
    GameObject& root = ScreenRoot(scene, "Intro");
    for (const char* name : {"IntroQuad", "SplashScreen"}) {
        UIImage& quad = l.ui().Image(T(root), name, "", {0, 0});
        quad.color = Color::FromHex(std::string(name) == "IntroQuad" ? "#0B183080" : "#0B1830");
        if (auto* r = quad.gameObject().GetComponent<UIRect>()) {
            r->PlaceByFraction(0.5f, 0.5f);
            r->SetSizeByFraction(1, 1);
        }
        UIText& title = l.ui().Title(T(quad), "Title", "ZINTARA");
        title.style.fontSize = 84;
        title.style.color = Palette("gold");
        title.transform().localPosition = {0, 0.1f * scene.screenSize().y, 0};
        UIText& subtitle =
            l.Label(T(quad), "Subtitle", "ARCADE CRICKET", 30, {0, 0.03f * scene.screenSize().y});
        // The title card is seen once a launch: before PLAY AGAIN's new game the backdrop is bare.
        if (std::string(name) == "IntroQuad") {
            title.gameObject().AddComponent<ShowOnce>();
            subtitle.gameObject().AddComponent<ShowOnce>();
        }
        quad.gameObject().SetActive(false);
        (std::string(name) == "IntroQuad" ? gui.IntroQuad : gui.SplashScreen) = G(quad);
    }
    l.Box("intro.title");
    l.Box("intro.subtitle");
}

}  // namespace

GameObject& ScreensCanvas(Scene& scene) {
    if (GameObject* canvas = scene.FindWithTag("Canvas")) return *canvas;
    UIBuilder ui(scene);
    return ui.Canvas("Canvas").gameObject();
}

GameObject& ScreenRoot(Scene& scene, const std::string& name) {
    GameObject& root = scene.CreateObject(name, &ScreensCanvas(scene).transform);
    auto* rect = root.AddComponent<UIRect>(scene.screenSize(), Vector2{0, 0});
    rect->SetSizeByFraction(1, 1);
    return root;
}

void AssembleScreens(Scene& scene, const SceneOptions& options) {
    Layout l(scene);
    GameObject& guiObject = scene.CreateObject("GUI", nullptr, "GUI");
    auto* gui = guiObject.AddComponent<GUIControl>();
    // Every address a player sees is the project's own page.
    const ProjectPages pages = ProjectPages::Load();
    gui->supportEmail = pages.supportEmail;
    gui->supportPage = pages.homepage;
    gui->storeUrl = pages.homepage;
    gui->downloadLink = pages.download;

    HUDControl& hud = BuildHud(scene, l);
    gui->Hud = &hud.gameObject();
    LevelGUIControl& level = BuildLevel(scene, l, *gui);
    gui->Level = &level.gameObject();
    // Drawn in this order: the review and the game-over screen over the level screen, the store and
    // the game-over menu over them, the counter bar over the store, the intro over everything.
    AssembleReviewAndGameOver(scene, ScreensCanvas(scene), options);
    BuildPanels(scene, l, *gui, level);
    gui->CD = &BuildCounterBar(scene, l).gameObject();
    BuildIntro(scene, l, *gui);
    gui->ball = scene.FindWithTag("Ball");
}
