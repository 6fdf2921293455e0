/*
 * Builds the working parts of the field's figures and pickups from four data files. The Dress
 * functions add components and child objects to figures that exist already, while the builders
 * handed over by RegisterFigureTemplates create a whole fielder, coin or dive token on request.
 * Both paths share AddAnimator for the clips and AddBody for the visible sprite, and both read the
 * same data, loaded once by Data(). A value that is absent from the data falls back to the
 * component's own default or to one written here, so a figure is built either way.
 */
#include "scene/FigureAssembly.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "field/AnimatorBatsman.h"
#include "field/AnimatorBowler.h"
#include "field/AnimatorFielder.h"
#include "field/AnimatorKeeper.h"
#include "field/BatsmanMovement.h"
#include "field/FielderControl.h"
#include "field/FigureMovement.h"
#include "field/PlaceFielders.h"
#include "field/WicketKeeperControl.h"
#include "levels/Coin.h"
#include "levels/CoinSpawner.h"
#include "levels/CoolSpawner.h"
#include "levels/LevelGenerator.h"
#include "levels/PickupBob.h"
#include "levels/TeamHandler.h"
#include "platform/physics/Collider.h"
#include "platform/render/ScreenSizeFloor.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/art/KitClash.h"

namespace {

using json = nlohmann::json;

const json& Section(const DataFile& f, const char* name) {
    static const json empty = json::object();
    if (!f.root().contains(name) || !f.root()[name].is_object()) {
        f.Report(name, "is missing");
        return empty;
    }
    return f.root()[name];
}

// An absent key passes the fallback's own three numbers through the length check. A list of the
// wrong length is reported and the whole fallback is used, with no mixing of given and default
// axes.
Vector3 Vec(const DataFile& f, const json& obj, const char* key, Vector3 fallback) {
    const std::vector<float> v = f.Get<std::vector<float>>(obj, key, {fallback.x, fallback.y, fallback.z});
    if (v.size() != 3) {
        f.Report(key, "needs three numbers");
        return fallback;
    }
    return {v[0], v[1], v[2]};
}

// A bad entry is reported and dropped while the others stay, so later positions move up one index.
// An absent key gives an empty list.
std::vector<Vector3> Vecs(const DataFile& f, const json& obj, const char* key) {
    std::vector<Vector3> out;
    for (const std::vector<float>& v : f.Get<std::vector<std::vector<float>>>(obj, key, {})) {
        if (v.size() == 3) {
            out.push_back({v[0], v[1], v[2]});
        } else {
            f.Report(key, "has a position without three numbers");
        }
    }
    return out;
}

struct FigureData {
    DataFile fielding = DataFile::Load("fielding.json");
    DataFile animations = DataFile::Load("animations.json");
    DataFile field = DataFile::Load("field.json");
    DataFile art = DataFile::Load("art.json");
};

// The sections that callers hold as json references point into this object. It is static, so they
// stay valid for the rest of the run.
const FigureData& Data() {
    // Read once per run: every fielder of every over is built from the same values.
    static const FigureData data;
    return data;
}

// Reads one number from the "figures" section of fielding.json, the place for values that belong
// to no section of their own.
float Figures(const char* key, float fallback) {
    const DataFile& f = Data().fielding;
    return f.Get(Section(f, "figures"), key, fallback);
}

// The clips of one figure kind from the animation file.
Animator& AddAnimator(GameObject& figure, const char* kind) {
    auto* animator = figure.AddComponent<Animator>();
    const DataFile& f = Data().animations;
    // A kind that the file does not name is passed over without a report, and the figure keeps an
    // Animator into which nothing was loaded here.
    if (f.root().contains(kind)) animator->Load(f, f.root()[kind], kind);
    return *animator;
}

// Body (mirrored by the animation) → sprite (scaled to the figure's size on the field). The
// figure's origin stands at `height`, the feet of the picture on the ground.
Transform& AddBody(GameObject& figure, float height, FigureAnimator& animation, const char* startSprite) {
    // Two nested objects keep two scales apart: the animation may flip the body while the sprite
    // below it keeps its size factor. The caller gets the body's transform, so that it can hang
    // more under it.
    Scene& scene = figure.scene();
    GameObject& body = scene.CreateObject("Body", &figure.transform);
    // With the height 0.5 the body sits at -0.5, so a figure whose origin is at y = 0.5 has its
    // feet at y = 0.
    body.transform.localPosition = Vector3{0, -height, 0};
    GameObject& picture = scene.CreateObject("Sprite", &body.transform);
    const float s = Figures("spriteScale", 0.6f);
    picture.transform.localScale = Vector3{s, s, s};
    auto* sprite = picture.AddComponent<SpriteRenderer>();
    sprite->shadow = true;
    sprite->fallbackSize = Vector2{0.3f, 1.0f};
    // High over the field the figures would shrink to specks: they keep a readable height on screen.
    auto* floor = picture.AddComponent<ScreenSizeFloor>();
    const DataFile& art = Data().art;
    floor->worldHeight = art.Get(Section(art, "figure"), "worldHeight", 1.8f);
    floor->minScreenFraction = Figures("minScreenHeight", 0.0f);
    animation.body = &body.transform;
    animation.currentSprite = startSprite;
    // The animation knows the picture only through this callback, which holds a plain pointer to
    // the renderer. The callback must not be called once the sprite object is gone.
    animation.showPicture = [sprite](const std::string& name) { sprite->sprite = name; };
    return body.transform;
}

// Runs once for each fielder asked for by the template name "Fielder". Optional settings pass the
// component's current value as the fallback, so a default is changed in the component and not
// here.
GameObject& BuildFielder(Scene& scene, Transform* parent) {
    const DataFile& f = Data().fielding;
    const json& d = Section(f, "fielder");
    GameObject& o = scene.CreateObject("Fielder", parent, "Fielder");
    auto* box = o.AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vec(f, d, "boxSize", box->size);
    o.AddComponent<FigureMovement>()->speed = f.Get(d, "speed", 5.0f);
    Animator& animator = AddAnimator(o, "fielder");
    auto* animation = o.AddComponent<AnimatorFielder>();
    animation->animator = &animator;
    AddBody(o, 0.5f, *animation, "Fielder_Front");
    GameObject& smilie = scene.CreateObject("Smilie", &o.transform);
    smilie.transform.localPosition = Vector3{0, 0.9f, 0};
    smilie.AddComponent<TextMesh>()->characterSize = 0.35f;
    auto* control = o.AddComponent<FielderControl>();
    control->throwBackSpeed = f.Get(d, "throwBackSpeed", control->throwBackSpeed);
    control->animationDelay = f.Get(d, "animationDelay", control->animationDelay);
    control->maxFieldX = f.Get(d, "maxFieldX", control->maxFieldX);
    control->maxFieldZ = f.Get(d, "maxFieldZ", control->maxFieldZ);
    // Spots keep away from where the striker meets the delivery.
    const DataFile& field = Data().field;
    // The striker's spot comes from field.json, not fielding.json, so moving it there also moves
    // the area that fielders keep clear.
    control->batsmanPos = Vec(field, Section(field, "bowl"), "batsmanPos", control->batsmanPos);
    control->minDistanceFromBatsman = f.Get(d, "minDistanceFromBatsman", control->minDistanceFromBatsman);
    // Called last, when the animator, the body and the picture callback are all in place.
    animation->LoadList();
    return o;
}

// Builds coins and dive tokens alike; only the coin gets the Coin component. The name also forms
// the picture's path, "Pickups/Coin" for instance, so renaming a pickup needs a picture of the new
// name.
GameObject& BuildPickup(Scene& scene, Transform* parent, const char* name, bool isCoin) {
    const DataFile& f = Data().fielding;
    const json& coins = Section(f, "coins");
    GameObject& o = scene.CreateObject(name, parent, name);
    auto* ball = o.AddComponent<SphereCollider>();
    ball->isTrigger = true;
    ball->radius = f.Get(coins, "pickupRadius", 0.25f);
    if (isCoin) o.AddComponent<Coin>();
    // The picture is a child of its own: it faces the camera, keeps a readable size however far the
    // camera pulls back and bobs, while the pickup's place and contact stay where the rules put them.
    const json& look = f.Object(coins, "picture");
    const DataFile& art = Data().art;
    const float size = art.Get(Section(art, "pickups"), "worldSize", 0.2f);
    GameObject& picture = scene.CreateObject("Picture", &o.transform);
    auto* sprite = picture.AddComponent<SpriteRenderer>();
    sprite->sprite = std::string("Pickups/") + name;
    sprite->facing = SpriteRenderer::Facing::Billboard;
    sprite->fallbackSize = Vector2{size, size};
    sprite->shadow = true;
    // Without an entry the shadow is as wide as the picture and 0.45 of that high: a size of 0.2
    // gives 0.2 by 0.09. A list that does not hold two numbers leaves the renderer's own shadow
    // size.
    const std::vector<float> shadow = f.Get<std::vector<float>>(look, "shadowSize", {size, size * 0.45f});
    if (shadow.size() == 2) sprite->shadowSize = Vector2{shadow[0], shadow[1]};
    sprite->shadowOpacity = f.Get(look, "shadowOpacity", sprite->shadowOpacity);
    // Cast a little down and to the right on the screen, away from the light of the coin's glint.
    sprite->shadowOffset = Vec(f, look, "shadowOffset", sprite->shadowOffset);
    auto* floor = picture.AddComponent<ScreenSizeFloor>();
    floor->worldHeight = size;
    floor->minScreenFraction = f.Get(look, "minScreenHeight", 0.0f);
    // Its pop as it appears and its swell as it goes show on top of the floor.
    floor->followParentScale = true;
    auto* bob = picture.AddComponent<PickupBob>();
    bob->pictureHeight = size;
    bob->height = f.Get(look, "bobHeight", bob->height);
    bob->period = f.Get(look, "bobPeriod", bob->period);
    auto* pop = o.AddComponent<CoolSpawner>();
    // CoolSpawner sits on the pickup itself but the renderer is on the child, so the fade reaches
    // it through this callback. Only the alpha changes; the colour stays.
    pop->setOpacity = [sprite](float a) { sprite->color.a = a; };
    return o;
}

}  // namespace

void DressBatsman(GameObject& figure, int /*which*/) {
    auto* mover = figure.AddComponent<BatsmanMovement>();
    mover->maxSpeed = Figures("batsmanMaxSpeed", mover->maxSpeed);
    mover->threshold = Figures("batsmanThreshold", mover->threshold);
    Animator& animator = AddAnimator(figure, "batsman");
    auto* animation = figure.AddComponent<AnimatorBatsman>();
    animation->animator = &animator;
    // The body is lowered by the mover's own RUN_HEIGHT, which keeps the feet on the ground if
    // that constant changes.
    Transform& body = AddBody(figure, BatsmanMovement::RUN_HEIGHT, *animation, "Batsman_Front");
    // A child of the body, so it follows the body's moves and its mirroring.
    GameObject& shadow = figure.scene().CreateObject("Shadow", &body);
    animation->shadow = &shadow.transform;
}

// The mover's speed falls back to 3 here, not to the component's default as for the batsman.
void DressBowler(GameObject& figure) {
    figure.AddComponent<FigureMovement>()->speed = Figures("bowlerSpeed", 3.0f);
    Animator& animator = AddAnimator(figure, "bowler");
    auto* animation = figure.AddComponent<AnimatorBowler>();
    animation->animator = &animator;
    AddBody(figure, 0.5f, *animation, "Bowler_Pose1");
}

void DressKeeper(GameObject& figure) {
    figure.AddComponent<FigureMovement>()->speed = Figures("keeperSpeed", 3.0f);
    Animator& animator = AddAnimator(figure, "keeper");
    auto* animation = figure.AddComponent<AnimatorKeeper>();
    animation->animator = &animator;
    AddBody(figure, 0.5f, *animation, "Wicketkeeper_Sitting");
    auto* keeper = figure.AddComponent<WicketKeeperControl>();
    keeper->animationControl = animation;
    // Finds the mover added at the top of this function; adding it later would leave this pointer
    // null.
    keeper->movementControl = figure.GetComponent<FigureMovement>();
    // A keeper does not celebrate a broken wicket once the over is already won.
    keeper->isOverWon = [] {
        // Looked up at each call, so the keeper may be dressed before a level exists. Without a
        // LevelGenerator the over counts as not won.
        return LevelGenerator::instance != nullptr && LevelGenerator::instance->gameWon;
    };
}

void DressFieldList(GameObject& fieldList) {
    const DataFile& f = Data().fielding;
    const json& d = Section(f, "placing");
    auto* place = fieldList.AddComponent<PlaceFielders>();
    place->fielderName = f.Get<std::string>(d, "fielderName", place->fielderName);
    // One quadrant is given; the others are its mirror images, index for index.
    for (const Vector3 p : Vecs(f, d, "upperRightQuadrant")) {
        // The point (3, 0, 4) gives (-3, 0, 4) on the upper left, (3, 0, -4) on the bottom right
        // and (-3, 0, -4) on the bottom left. All four lists must grow together, or one index
        // would no longer mean the same spot in each.
        place->upperRightQuadrant.push_back(p);
        place->upperLeftQuadrant.push_back({-p.x, p.y, p.z});
        place->bottomRightQuadrant.push_back({p.x, p.y, -p.z});
        place->bottomLeftQuadrant.push_back({-p.x, p.y, -p.z});
    }
    // Taken as given, without mirroring, so the file must list every centre position itself.
    place->centerBox = Vecs(f, d, "centerBox");
}

void DressCoinSpawner(GameObject& spawner) {
    const DataFile& f = Data().fielding;
    const json& d = Section(f, "coins");
    auto* coins = spawner.AddComponent<CoinSpawner>();
    coins->coinName = f.Get<std::string>(d, "coinName", coins->coinName);
    coins->powerUpName = f.Get<std::string>(d, "powerUpName", coins->powerUpName);
    // The key is spelled this way in the lookup, so the data file must match it letter for letter.
    // An absent key gives an empty list, not the spawner's earlier values.
    coins->probabilites = f.Get<std::vector<float>>(d, "probabilites", {});
    coins->diveProbs = f.Get<std::vector<float>>(d, "diveProbs", {});
    coins->waitTime = f.Get(d, "waitTime", coins->waitTime);
}

void DressTeamHandler(GameObject& holder, PictureSource* pictures) {
    auto* teams = holder.AddComponent<TeamHandler>();
    // Kept as the plain pointer given, so the picture source must outlive its use by the handler.
    // The art table is shared and lives as long as something holds it.
    teams->pictures = pictures;
    teams->kits =
        std::make_shared<const KitClash>(std::make_shared<const TeamArtTable>(TeamArtTable::Load()));
}

// The lambdas fix the name and the coin flag, which gives both pickups the same signature as
// BuildFielder. Register before anything asks for one of these names.
void RegisterFigureTemplates(Scene& scene) {
    scene.RegisterTemplate("Fielder", BuildFielder);
    scene.RegisterTemplate("Coin", [](Scene& s, Transform* parent) -> GameObject& {
        return BuildPickup(s, parent, "Coin", true);
    });
    scene.RegisterTemplate("DiveToken", [](Scene& s, Transform* parent) -> GameObject& {
        return BuildPickup(s, parent, "DiveToken", false);
    });
}
