/*
 * Adds what makes events on the field readable: crease glow, the umpire's picture, signs, dust, an
 * impact flash, flying bails and two camera effects. It must run after the field is assembled,
 * because it finds batsmen, wickets, bowler, umpire and camera by tag and passes over those it
 * does not find. Most effects are built hidden and then linked into the component that will set
 * them off, such as Batsman or Wicket. Sizes, colours and times come from field_effects.json, with
 * a fallback for what is left out. None of the builders uses what another one made.
 */
#include "scene/FieldEffectsAssembly.h"

#include <string>
#include <vector>

#include "field/Batsman.h"
#include "field/BowlerControl.h"
#include "field/CameraScript.h"
#include "field/CameraShake.h"
#include "field/ContactHold.h"
#include "field/DustPuff.h"
#include "field/FlyingBails.h"
#include "field/ImpactFlash.h"
#include "field/UmpireAnim.h"
#include "field/Wicket.h"
#include "platform/render/ScreenSizeFloor.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextOnScreen.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/Disable.h"
#include "ui/Glow.h"

namespace {

using nlohmann::json;

// Takes the object to look in, so that it also serves nested sections. An absent section gives an
// empty object, and looking inside that reports the inner key as missing too. The result refers
// into the file's data and must not outlive it.
const json& Section(const DataFile& f, const json& in, const char* key) {
    static const json empty = json::object();
    if (!in.contains(key) || !in[key].is_object()) {
        f.Report(key, "is missing");
        return empty;
    }
    return in[key];
}

// A list that does not hold exactly two numbers is reported and the whole fallback is used.
Vector2 Pair(const DataFile& f, const json& obj, const char* key, Vector2 fallback) {
    const std::vector<float> v = f.Get<std::vector<float>>(obj, key, {fallback.x, fallback.y});
    if (v.size() != 2) {
        f.Report(key, "needs two numbers");
        return fallback;
    }
    return {v[0], v[1]};
}

// Lays one flat glow at each end of the pitch under a shared holder. Glow goes on the holder last,
// when both strips are in place beneath it.
void BuildCreaseGlow(Scene& scene, const DataFile& f) {
    const json& d = Section(f, f.root(), "creaseGlow");
    f.CheckKeys(d, {"size", "z", "height"}, "creaseGlow");
    const Vector2 size = Pair(f, d, "size", {1.5f, 0.75f});
    const float z = f.Get(d, "z", 1.85f);
    const float y = f.Get(d, "height", 0.01f);
    GameObject& holder = scene.CreateObject("CreaseGlow", nullptr, "Crease");
    for (int i = 1; i <= 2; ++i) {
        GameObject& g = scene.CreateObject("Crease" + std::to_string(i) + "Glow", &holder.transform);
        g.transform.localPosition = {0, y, i == 1 ? z : -z};
        // The picture is 1.5 by 0.75 world units at scale 1.
        g.transform.localScale = {size.x / 1.5f, 1, size.y / 0.75f};
        auto* sprite = g.AddComponent<SpriteRenderer>();
        sprite->sprite = "CreaseGlow";
        sprite->facing = SpriteRenderer::Facing::Flat;
        sprite->fallbackSize = size;
        // Fully transparent at first, so the strips are present but unseen until their colour
        // changes.
        sprite->color = {0, 0, 0, 0};
    }
    holder.AddComponent<Glow>();
}

// Dresses the bare body that the field assembly left under the umpire. Without the umpire, his
// UmpireAnim or the body, nothing is added.
void BuildUmpire(Scene& scene, const DataFile& f) {
    const json& d = Section(f, f.root(), "umpire");
    f.CheckKeys(d, {"scale", "rest", "out", "worldHeight", "minScreenHeight"}, "umpire");
    GameObject* umpire = scene.FindWithTag("Umpire");
    if (umpire == nullptr) return;
    auto* anim = umpire->GetComponent<UmpireAnim>();
    GameObject* body = umpire->FindDescendant("UmpireBody");
    if (anim == nullptr || body == nullptr) return;
    anim->NotOutSprite = f.Get<std::string>(d, "rest", anim->NotOutSprite);
    anim->OutSprite = f.Get<std::string>(d, "out", anim->OutSprite);
    const float s = f.Get(d, "scale", 0.6f);
    body->transform.localScale = {s, s, s};
    auto* sprite = body->AddComponent<SpriteRenderer>();
    // Starts with the resting picture, so the names must have been read from the file before this
    // line.
    sprite->sprite = anim->NotOutSprite;
    sprite->shadow = true;
    sprite->fallbackSize = {0.3f, 1.0f};
    // His signal must read from the high following view as well as from the pitch view.
    auto* floor = body->AddComponent<ScreenSizeFloor>();
    floor->worldHeight = f.Get(d, "worldHeight", 1.8f);
    floor->minScreenFraction = f.Get(d, "minScreenHeight", 0.0f);
}

// A world text for a sign; hidden until its owner shows it.
TextMesh& Sign(GameObject& o, const DataFile& f, const json& d) {
    // Reuses a text that is already there, so dressing a sign twice does not give it two. Whether
    // the sign is shown is left alone here; hiding it is up to the code that made the object.
    auto* text = o.GetComponent<TextMesh>();
    if (text == nullptr) text = o.AddComponent<TextMesh>();
    text->text = f.Get<std::string>(d, "text", "");
    text->characterSize = f.Get(d, "size", 0.4f);
    text->color = f.Get<Color>(d, "color", Color::White());
    // Larger than the 5 given to the bails and the impact flash, so the words are drawn in front
    // of them.
    text->sortBias = 10;
    // The fallback has zero alpha, so no outline shows unless the data asks for one.
    text->outline = f.Get<Color>(d, "outline", Color::FromHex("#00000000"));
    // Near the screen's edges it is aligned to stay whole.
    if (o.GetComponent<TextOnScreen>() == nullptr) o.AddComponent<TextOnScreen>();
    // "ahead" moves it towards the striker's end: up the screen in the pitch view, clear of a figure
    // standing close to the camera.
    o.transform.localPosition = {0, f.Get(d, "height", 1.0f), f.Get(d, "ahead", 0.0f)};
    return *text;
}

// The umpire's out signal says what it means: a loss is never a surprise.
void BuildUmpireSign(Scene& scene, const DataFile& f, const json& d) {
    GameObject* umpire = scene.FindWithTag("Umpire");
    auto* anim = umpire != nullptr ? umpire->GetComponent<UmpireAnim>() : nullptr;
    // The sign is of use only if UmpireAnim can be told about it, so without that component none
    // is made.
    if (anim == nullptr) return;
    GameObject& sign = scene.CreateObject("OutSign", &umpire->transform);
    Sign(sign, f, d);
    sign.SetActive(false);
    anim->OutSign = &sign;
}

// Writes the texts of the signs. Those on the wickets and the bowler were created with the field
// and are only dressed here; the umpire's and the runners' are created here and start hidden.
void BuildSigns(Scene& scene, const DataFile& f) {
    const json& signs = Section(f, f.root(), "signs");
    f.CheckKeys(signs, {"overthrow", "wide", "late", "runOut"}, "signs");
    BuildUmpireSign(scene, f, Section(f, signs, "runOut"));
    const json& over = Section(f, signs, "overthrow");
    for (const char* tag : {"Wicket1", "Wicket2"}) {
        GameObject* w = scene.FindWithTag(tag);
        Wicket* wicket = w != nullptr ? w->GetComponent<Wicket>() : nullptr;
        if (wicket == nullptr) continue;
        // Each wicket was given just one of the two signs, and strikerEnd tells which. Both read
        // the same overthrow entry, so they look alike.
        GameObject* sign = wicket->strikerEnd ? wicket->Keeper_sign : wicket->Bowler_sign;
        if (sign != nullptr) Sign(*sign, f, over);
    }
    if (GameObject* bowler = scene.FindWithTag("Bowlerr")) {
        if (auto* control = bowler->GetComponent<BowlerControl>();
            control != nullptr && control->WideMeshText)
            Sign(*control->WideMeshText, f, Section(f, signs, "wide"));
    }
    const json& late = Section(f, signs, "late");
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        GameObject* runner = scene.FindWithTag(tag);
        Batsman* bat = runner != nullptr ? runner->GetComponent<Batsman>() : nullptr;
        if (bat == nullptr) continue;
        GameObject& text = scene.CreateObject("LateText", &runner->transform);
        Sign(text, f, late);
        // It pops up and goes by itself.
        text.AddComponent<Disable>();
        text.SetActive(false);
        // The batsman keeps the pointer to his own text, which hangs under him and moves along as
        // he runs.
        bat->LateText = &text;
    }
}

// A dust puff for each runner's dive, lying on the ground where he lands.
void BuildDiveDust(Scene& scene, const DataFile& f) {
    const json& d = Section(f, f.root(), "diveDust");
    f.CheckKeys(d, {"size", "colour"}, "diveDust");
    const float size = f.Get(d, "size", 0.6f);
    const Color colour = f.Get<Color>(d, "colour", Color::FromHex("#DCBD85CC"));
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        GameObject* runner = scene.FindWithTag(tag);
        Batsman* bat = runner != nullptr ? runner->GetComponent<Batsman>() : nullptr;
        if (bat == nullptr) continue;
        // The dust has no parent, so it stays where it was put while the runner moves on.
        GameObject& dust = scene.CreateObject("DiveDust");
        GameObject& picture = scene.CreateObject("Picture", &dust.transform);
        // The picture is 0.6 world units across at scale 1.
        picture.transform.localScale = {size / 0.6f, 1, size / 0.6f};
        auto* sprite = picture.AddComponent<SpriteRenderer>();
        sprite->sprite = "Dust";
        sprite->facing = SpriteRenderer::Facing::Flat;
        auto* puff = dust.AddComponent<DustPuff>();
        puff->sprite = sprite;
        puff->colour = colour;
        dust.SetActive(false);
        bat->diveDust = puff;
    }
}

// One burst where the bat meets the ball, shared by both batsmen (only the striker plays a shot).
void BuildImpactFlash(Scene& scene, const DataFile& f) {
    // The flash stands free in the scene, not under a batsman, since both of them hold a pointer
    // to this one object. A second shot during a burst would use the same flash again.
    const json& d = Section(f, f.root(), "impactFlash");
    f.CheckKeys(d, {"size", "colour"}, "impactFlash");
    GameObject& flash = scene.CreateObject("ImpactFlash");
    GameObject& picture = scene.CreateObject("Picture", &flash.transform);
    // The picture is 0.6 world units across at scale 1.
    const float size = f.Get(d, "size", 0.6f);
    // Stretched evenly in all directions: a size of 1.2 gives a scale of 2.
    picture.transform.localScale = Vector3{1, 1, 1} * (size / 0.6f);
    auto* sprite = picture.AddComponent<SpriteRenderer>();
    sprite->sprite = "Impact";
    // In front of the batsman it bursts from.
    sprite->sortBias = 5;
    auto* burst = flash.AddComponent<ImpactFlash>();
    burst->sprite = sprite;
    burst->colour = f.Get<Color>(d, "colour", Color::White());
    flash.SetActive(false);
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        GameObject* runner = scene.FindWithTag(tag);
        if (Batsman* bat = runner != nullptr ? runner->GetComponent<Batsman>() : nullptr)
            bat->impactFlash = burst;
    }
}

// Two bails over each set of stumps, thrown up when the wicket is broken.
void BuildBails(Scene& scene, const DataFile& f) {
    // Gives each wicket a FlyingBails holder with its bails as hidden children. A wicket without
    // stumps gets none, because the holder is placed by them.
    const json& d = Section(f, f.root(), "bails");
    f.CheckKeys(d, {"size", "colour", "rest", "speed"}, "bails");
    const Vector2 size = Pair(f, d, "size", {0.14f, 0.035f});
    const Color colour = f.Get<Color>(d, "colour", Color::FromHex("#E8C07A"));
    const std::vector<float> rest = f.Get<std::vector<float>>(d, "rest", {0, 0.5f, 0});
    const std::vector<float> speed = f.Get<std::vector<float>>(d, "speed", {1.2f, 2.6f, 0.5f});
    for (const char* tag : {"Wicket1", "Wicket2"}) {
        GameObject* w = scene.FindWithTag(tag);
        Wicket* wicket = w != nullptr ? w->GetComponent<Wicket>() : nullptr;
        if (wicket == nullptr || wicket->stumps == nullptr) continue;
        // At the stumps' foot, unscaled: the bails' flight is in world units from the ground.
        GameObject& holder = scene.CreateObject("Bails", &w->transform);
        // The position is set in world space after parenting. The holder hangs under the wicket
        // and not under the stumps, whose scale would shrink both the bails and their flight.
        holder.transform.SetPosition(wicket->stumps->transform().position());
        auto* flying = holder.AddComponent<FlyingBails>();
        // A list that is not three long is ignored without a report, and the default of
        // FlyingBails stays.
        if (rest.size() == 3) flying->restPosition = {rest[0], rest[1], rest[2]};
        if (speed.size() == 3) flying->speed = {speed[0], speed[1], speed[2]};
        // The number of bails is set by the slots in FlyingBails, so this loop follows if that
        // changes.
        for (size_t i = 0; i < flying->bails.size(); ++i) {
            GameObject& bail = scene.CreateObject("Bail", &holder.transform);
            auto* sprite = bail.AddComponent<SpriteRenderer>();
            // No picture is named, so this size and the colour below are all that describes a
            // bail.
            sprite->fallbackSize = size;
            sprite->color = colour;
            sprite->sortBias = 5;
            bail.SetActive(false);
            flying->bails[i] = &bail;
        }
        wicket->bails = flying;
    }
}

// The camera's view shakes when a six goes over it.
void BuildSixShake(Scene& scene, const DataFile& f) {
    // The shake sits on the camera beside CameraScript and is linked into it, since that script is
    // what starts it. A camera without the script gets no shake.
    const json& d = Section(f, f.root(), "sixShake");
    f.CheckKeys(d, {"turn", "time", "frequency"}, "sixShake");
    GameObject* cam = scene.FindWithTag("MainCamera");
    CameraScript* script = cam != nullptr ? cam->GetComponent<CameraScript>() : nullptr;
    if (script == nullptr) return;
    auto* shake = cam->AddComponent<CameraShake>();
    shake->turn = f.Get(d, "turn", shake->turn);
    shake->time = f.Get(d, "time", shake->time);
    shake->frequency = f.Get(d, "frequency", shake->frequency);
    script->shake = shake;
}

// The view holds for a few frames at the shot before it follows the ball.
void BuildContactHold(Scene& scene, const DataFile& f) {
    // Needs a camera that has CameraScript. Unlike the shake, the hold is not linked into that
    // script; it is only added to the same object, with 2 frames if the data gives no number.
    const json& d = Section(f, f.root(), "contactHold");
    f.CheckKeys(d, {"frames"}, "contactHold");
    GameObject* cam = scene.FindWithTag("MainCamera");
    if (cam == nullptr || cam->GetComponent<CameraScript>() == nullptr) return;
    cam->AddComponent<ContactHold>()->frames = f.Get(d, "frames", 2);
}

}  // namespace

// A new section needs its name in this key list as well as a builder call below. The file is
// needed only while the builders run, as they copy what they read into the components.
void AssembleFieldEffects(Scene& scene) {
    const DataFile f = DataFile::Load("field_effects.json");
    f.CheckKeys(f.root(), {"creaseGlow", "umpire", "signs", "bails", "diveDust", "impactFlash", "contactHold",
                           "sixShake"});
    BuildBails(scene, f);
    BuildDiveDust(scene, f);
    BuildImpactFlash(scene, f);
    BuildCreaseGlow(scene, f);
    BuildUmpire(scene, f);
    BuildSigns(scene, f);
    BuildSixShake(scene, f);
    BuildContactHold(scene, f);
}
