#include "scene/HudAssembly.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"
#include "scene/ScreensLayout.h"
#include "ui/AndroidBackButton.h"
#include "ui/CallOutBand.h"
#include "ui/ChaserMarker.h"
#include "ui/HUDControl.h"
#include "ui/HUDperfectScript.h"
#include "ui/MeterUIscript.h"
#include "ui/PerfectGUI.h"
#include "ui/SixVortle.h"
#include "ui/WatchedPlay.h"

using namespace ScreenPieces;

namespace {

const Color WHITE = Color::White();

// The field's signs are said in one line across the screen, one at a time. The line has its own
// root, over the HUD: it speaks while the HUD is hidden too (a run out ends the over).
GameObject& BuildCallOutBand(Scene& scene, ScreensLayout& l, GameObject& banner) {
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
            // A perfect run's call pops in, as its sign over the runner did.
            if (b->perfectText != nullptr) band->popping.push_back(b->perfectText);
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
    // The line moves between a few heights to stay off what the player watches.
    const DataFile& screens = l.data();
    const nlohmann::json& bands = screens.Object(screens.root(), "callOut");
    band->heights = screens.Get<std::vector<float>>(bands, "heights", {l.Box("hud.callOut").y});
    band->across = screens.Get<std::vector<float>>(bands, "across", band->across);
    band->clearance = screens.Get(bands, "clearance", band->clearance);
    const DataFile scenery = DataFile::Load("scenery.json");
    const nlohmann::json& pitch = scenery.Object(scenery.root(), "pitch");
    auto watched = std::make_shared<const WatchedPlay>(scene, scenery.Get(pitch, "poppingCreaseZ", 1.6f),
                                                       scenery.Get(pitch, "halfWidth", 0.42f));
    band->covers = [watched](const ScreenRect& r, float clearance) { return watched->Covered(r, clearance); };
    line.gameObject().SetActive(false);
    return place;
}

}  // namespace

HUDControl& AssembleHud(Scene& scene, ScreensLayout& l) {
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
