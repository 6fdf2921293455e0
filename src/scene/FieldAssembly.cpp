/*
 * Builds the playing field from field.json: camera, bowling, ball, pitch, batsmen, bowler and
 * keeper, then the field list, coins, teams and, on request, the automatic player. Each builder
 * creates tagged objects, adds their components and overwrites the components' defaults with the
 * values the file gives. Objects are found again by tag, which sets the order: the wickets must
 * stand before the figures' signs are hung on them. The pitch lines come from scenery.json, so
 * that creases and wickets match what is drawn. The helpers at the top report bad data and fall
 * back, so a faulty entry does not stop the field from being built.
 */
#include "scene/FieldAssembly.h"

#include <algorithm>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "core/OverCounts.h"
#include "field/BallControl.h"
#include "field/Batsman.h"
#include "field/BatsmanInput.h"
#include "field/Bowl.h"
#include "field/BowlerControl.h"
#include "field/CameraMovement.h"
#include "field/CameraScript.h"
#include "field/CreaseScript.h"
#include "field/UmpireAnim.h"
#include "field/Wicket.h"
#include "field/WicketKeeperControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ScreenSizeFloor.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/Scene.h"
#include "scene/FigureAssembly.h"

namespace {

using nlohmann::json;

// A missing key gives the fallback. A list of any length but three is reported and the fallback is
// used whole, never mixed with the numbers that were there.
Vector3 Vec(const DataFile& f, const json& obj, const char* key, Vector3 fallback) {
    const std::vector<float> v = f.Get<std::vector<float>>(obj, key, {fallback.x, fallback.y, fallback.z});
    if (v.size() != 3) {
        f.Report(key, "needs three numbers");
        return fallback;
    }
    return Vector3{v[0], v[1], v[2]};
}

// The pair is taken as it stands: x is the low end and y the high end, and their order is not
// checked.
Vector2 Range(const DataFile& f, const json& obj, const char* key, Vector2 fallback) {
    const std::vector<float> v = f.Get<std::vector<float>>(obj, key, {fallback.x, fallback.y});
    if (v.size() != 2) {
        f.Report(key, "needs two numbers (low, high)");
        return fallback;
    }
    return Vector2{v[0], v[1]};
}

// A missing section yields a shared empty object, so callers read on and get their fallbacks. The
// check must come before the lookup, because indexing a const json object with an absent key is
// undefined. The result refers into the file's data and is valid only while that DataFile lives.
const json& Section(const DataFile& f, const char* key) {
    static const json empty = json::object();
    if (!f.root().contains(key) || !f.root()[key].is_object()) {
        f.Report(key, "is missing");
        return empty;
    }
    return f.root()[key];
}

// A trigger reports contact without stopping anything; a box that is not a trigger is solid.
BoxCollider& Box(GameObject& o, Vector3 size, bool trigger) {
    auto* box = o.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return *box;
}

// The body is moved by its own code and not by forces or gravity, yet still takes part in the
// physics.
void Kinematic(GameObject& o) {
    auto* body = o.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

// Makes the Bowler object that holds the delivery settings, then the ball, then a surface for it
// to bounce on. Each component's current value is passed as the fallback, so a key left out of the
// file keeps the default written in the class. A new setting needs its name in the CheckKeys list
// as well as a line that reads it.
void BuildBowling(Scene& scene, const DataFile& f) {
    const json& b = Section(f, "bowl");
    f.CheckKeys(b,
                {"batsmanPos", "bowlerPos", "fielderReaction", "maxTime", "minTime", "minGoToFielderTime",
                 "minThrowBackTime", "overThrowPercentage", "oneRunBall", "twoRunBall", "threeRunBall",
                 "fourRunBall", "overThrowBall"},
                "bowl");
    GameObject& o = scene.CreateObject("Bowler", nullptr, "Bowler");
    o.AddComponent<OverCounts>();
    auto* bowl = o.AddComponent<Bowl>();
    bowl->batsmanPos = Vec(f, b, "batsmanPos", bowl->batsmanPos);
    bowl->bowlerPos = Vec(f, b, "bowlerPos", bowl->bowlerPos);
    bowl->fielderReaction = f.Get(b, "fielderReaction", bowl->fielderReaction);
    bowl->maxTime = f.Get(b, "maxTime", bowl->maxTime);
    bowl->minTime = f.Get(b, "minTime", bowl->minTime);
    bowl->minGoToFielderTime = f.Get(b, "minGoToFielderTime", bowl->minGoToFielderTime);
    bowl->minThrowBackTime = f.Get(b, "minThrowBackTime", bowl->minThrowBackTime);
    bowl->overThrowPercentage = f.Get(b, "overThrowPercentage", bowl->overThrowPercentage);
    bowl->oneRunBall = Range(f, b, "oneRunBall", bowl->oneRunBall);
    bowl->twoRunBall = Range(f, b, "twoRunBall", bowl->twoRunBall);
    bowl->threeRunBall = Range(f, b, "threeRunBall", bowl->threeRunBall);
    bowl->fourRunBall = Range(f, b, "fourRunBall", bowl->fourRunBall);
    bowl->overThrowBall = Range(f, b, "overThrowBall", bowl->overThrowBall);

    const json& bd = Section(f, "ball");
    f.CheckKeys(bd, {"radius", "minVelThreshold", "spriteScale", "pictureSize", "minScreenSize"}, "ball");
    GameObject& ball = scene.CreateObject("Ball", nullptr, "Ball");
    // The ball starts in the bowler's hand position, so the bowl settings must have been read by
    // now.
    ball.transform.SetPosition(bowl->bowlerPos);
    auto* body = ball.AddComponent<Rigidbody>();
    body->useGravity = true;
    auto* sphere = ball.AddComponent<SphereCollider>();
    sphere->isTrigger = false;
    sphere->radius = f.Get(bd, "radius", 0.06f);
    auto* control = ball.AddComponent<BallControl>();
    control->minVelThreshold = f.Get(bd, "minVelThreshold", control->minVelThreshold);
    // What is seen of the ball: the ball itself with its shadow on the ground, and a short trail.
    GameObject& mesh = scene.CreateObject("Ball Mesh", &ball.transform);
    // The picture is a child with its own scale, so changing how large the ball looks leaves the
    // collider's radius on the parent as it was.
    const float ballScale = f.Get(bd, "spriteScale", 0.5f);
    mesh.transform.localScale = Vector3{ballScale, ballScale, ballScale};
    auto* ballSprite = mesh.AddComponent<SpriteRenderer>();
    ballSprite->sprite = "Ball";
    ballSprite->fallbackSize = Vector2{0.1f, 0.1f};
    auto* floor = mesh.AddComponent<ScreenSizeFloor>();
    floor->worldHeight = f.Get(bd, "pictureSize", 0.22f);
    floor->minScreenFraction = f.Get(bd, "minScreenSize", 0.0f);
    // The renderer lays the shadow on the ground under the ball, however high it flies.
    ballSprite->shadow = true;
    ballSprite->shadowSize = Vector2{0.1f, 0.05f};
    scene.CreateObject("Ball Shadow", &ball.transform);
    scene.CreateObject("Ball Trail", &ball.transform).AddComponent<TrailRenderer>();

    // The ball bounces on the ground; the scenery draws it, the field gives it its surface.
    GameObject* ground = scene.Find(BallControl::GROUND_NAME);
    // The ground is looked up first and made only when the scenery brought none. A collider
    // already on it is kept.
    if (ground == nullptr) ground = &scene.CreateObject(BallControl::GROUND_NAME);
    if (ground->GetComponent<Collider>() == nullptr) {
        BoxCollider& box = Box(*ground, Vector3{60, 1, 60}, false);
        // The box is 1 thick and its centre lies 0.5 down, so its top face is level with the
        // ground object's own height.
        box.center = Vector3{0, -0.5f, 0};
    }
}

// The pitch's lines come from the scenery, which draws them: the wickets stand on the bowling
// creases and a crease trigger reaches from the popping crease back past the end of the pitch.
struct PitchLines {
    // These values hold when scenery.json leaves a line out. Distances run from the middle of the
    // pitch along z and are mirrored for the other end: popping crease at 1.6, stumps at 1.85, end
    // of the pitch at 2.3.
    float stumpsZ = 1.85f;
    float poppingCreaseZ = 1.6f;
    float halfLength = 2.3f;
};

// The pitch and the automatic player both take their lines from here, so they agree on where a
// runner is home.
PitchLines ReadPitchLines() {
    const DataFile scenery = DataFile::Load("scenery.json");
    PitchLines lines;
    const json& p = Section(scenery, "pitch");
    lines.stumpsZ = scenery.Get(p, "stumpsZ", lines.stumpsZ);
    lines.poppingCreaseZ = scenery.Get(p, "poppingCreaseZ", lines.poppingCreaseZ);
    lines.halfLength = scenery.Get(p, "halfLength", lines.halfLength);
    return lines;
}

// Builds the two creases, the two wickets with their stumps, and the umpire. Number 1 stands at
// positive z, the striker's end, and number 2 at negative z. Each object's name is also its tag,
// by which later builders find it.
void BuildPitch(Scene& scene, const DataFile& f) {
    const json& p = Section(f, "pitch");
    f.CheckKeys(
        p,
        {"countingCrease", "creaseHalfWidth", "creaseBackBeyondPitch", "wicketSize", "stumpsScale", "umpire"},
        "pitch");
    const PitchLines lines = ReadPitchLines();
    // Names the crease that keeps the count. A value other than 1 or 2 leaves neither of them
    // counting.
    const int counting = f.Get(p, "countingCrease", 2);
    const float halfWidth = f.Get(p, "creaseHalfWidth", 1.2f);
    const float back = lines.halfLength + f.Get(p, "creaseBackBeyondPitch", 0.3f);
    // With the defaults the back edge is 2.3 + 0.3 = 2.6 and the depth 2.6 - 1.6 = 1.0. The lower
    // limit of 0.1 keeps the trigger from vanishing or turning inside out when the data puts the
    // popping crease at or behind the back edge.
    const float depth = std::max(0.1f, back - lines.poppingCreaseZ);
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "Crease" + std::to_string(i);
        const float end = i == 1 ? 1.0f : -1.0f;
        GameObject& c = scene.CreateObject(name, nullptr, name);
        // The centre lies half a depth behind the popping crease, at 2.1 by default, so the
        // trigger spans 1.6 to 2.6. At half its height of 0.5 it stands on the ground.
        c.transform.SetPosition(Vector3{0, 0.25f, end * (lines.poppingCreaseZ + depth * 0.5f)});
        Box(c, Vector3{halfWidth * 2, 0.5f, depth}, true);
        auto* crease = c.AddComponent<CreaseScript>();
        crease->isKeepingCount = counting == i;
    }
    const Vector3 wicketSize = Vec(f, p, "wicketSize", Vector3{0.5f, 0.7f, 0.3f});
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "Wicket" + std::to_string(i);
        GameObject& w = scene.CreateObject(name, nullptr, name);
        // Raised by half its height, so that the trigger's foot is at ground level.
        w.transform.SetPosition(Vector3{0, wicketSize.y * 0.5f, i == 1 ? lines.stumpsZ : -lines.stumpsZ});
        Box(w, wicketSize, true);
        auto* wicket = w.AddComponent<Wicket>();
        wicket->strikerEnd = i == 1;
        // The picture stands on the ground at the trigger's foot.
        GameObject& stumps = scene.CreateObject("Stumps", &w.transform);
        stumps.transform.localPosition = Vector3{0, -wicketSize.y * 0.5f, 0};
        const float stumpsScale = f.Get(p, "stumpsScale", 0.35f);
        stumps.transform.localScale = Vector3{stumpsScale, stumpsScale, stumpsScale};
        wicket->stumps = stumps.AddComponent<SpriteRenderer>();
        wicket->stumps->sprite = "Stumps";
        wicket->stumps->offSprite = "Stumps_Broken";
        // The trigger starts switched off, so touching the stumps counts for nothing until it is
        // enabled.
        w.GetComponent<BoxCollider>()->SetEnabled(false);
    }
    GameObject& umpire = scene.CreateObject("Umpire", nullptr, "Umpire");
    umpire.transform.SetPosition(Vec(f, p, "umpire", Vector3{-0.6f, 0, -2.75f}));
    // The body is left bare here; the field effects find it by this name and give it its picture
    // and scale.
    scene.CreateObject("UmpireBody", &umpire.transform);
    umpire.AddComponent<UmpireAnim>();
}

// Both batsmen get the same settings; they differ only in end, starting place and the number
// passed to DressBatsman.
void BuildBatsmen(Scene& scene, const DataFile& f) {
    const json& b = Section(f, "batsmen");
    f.CheckKeys(b,
                {"strikerPos", "runnerPos", "initStrikerPos", "initRunnerPos", "speed", "diveBy", "diveSpeed",
                 "boostInc", "boosterMaxZ", "windowCueZ", "inputDelay", "DiveTime", "bodySize"},
                "batsmen");
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "Batsman" + std::to_string(i);
        GameObject& o = scene.CreateObject(name, nullptr, name);
        auto* bat = o.AddComponent<Batsman>();
        bat->strikerPos = Vec(f, b, "strikerPos", bat->strikerPos);
        bat->runnerPos = Vec(f, b, "runnerPos", bat->runnerPos);
        bat->initStrikerPos = Vec(f, b, "initStrikerPos", bat->initStrikerPos);
        bat->initRunnerPos = Vec(f, b, "initRunnerPos", bat->initRunnerPos);
        bat->speed = f.Get(b, "speed", bat->speed);
        bat->diveBy = f.Get(b, "diveBy", bat->diveBy);
        bat->diveSpeed = f.Get(b, "diveSpeed", bat->diveSpeed);
        bat->boostInc = f.Get(b, "boostInc", bat->boostInc);
        bat->boosterMaxZ = f.Get(b, "boosterMaxZ", bat->boosterMaxZ);
        bat->windowCueZ = f.Get(b, "windowCueZ", bat->windowCueZ);
        bat->inputDelay = f.Get(b, "inputDelay", bat->inputDelay);
        bat->DiveTime = f.Get(b, "DiveTime", bat->DiveTime);
        // Batsman 1 takes strike first.
        bat->strikerEnd = i == 1;
        Vector3 start = i == 1 ? bat->initStrikerPos : bat->initRunnerPos;
        // The starting height is fixed, whatever y the file gives for the two starting places.
        start.y = 0.12f;
        o.transform.SetPosition(start);
        o.AddComponent<BatsmanInput>();
        Kinematic(o);
        // By default the body is only 0.2 deep along z, the running direction, so a runner's
        // trigger reaches a crease when his centre is 0.1 short of it.
        Box(o, Vec(f, b, "bodySize", Vector3{1.0f, 1.0f, 0.2f}), true);
        DressBatsman(o, i);
    }
}

// Builds the bowler and the keeper, then hangs a hidden sign on each wicket. BuildPitch must have
// run before, because the wickets are found by tag and a missing one gets no sign.
void BuildFigures(Scene& scene, const DataFile& f) {
    const json& b = Section(f, "bowler");
    f.CheckKeys(b,
                {"throwPosition", "finalPosition", "initialPosition", "stumpPos", "actualStumpPos",
                 "runUpPos", "animationTime"},
                "bowler");
    // The tag has a double r to tell the figure from the Bowler object, which carries the Bowl
    // component. Searching for the wrong one finds an object without the expected control.
    GameObject& bowler = scene.CreateObject("Bowlerr", nullptr, "Bowlerr");
    auto* control = bowler.AddComponent<BowlerControl>();
    control->throwPosition = Vec(f, b, "throwPosition", control->throwPosition);
    control->finalPosition = Vec(f, b, "finalPosition", control->finalPosition);
    control->initialPosition = Vec(f, b, "initialPosition", control->initialPosition);
    control->stumpPos = Vec(f, b, "stumpPos", control->stumpPos);
    control->actualStumpPos = Vec(f, b, "actualStumpPos", control->actualStumpPos);
    control->runUpPos = Vec(f, b, "runUpPos", control->runUpPos);
    control->animationTime = f.Get(b, "animationTime", control->animationTime);
    // The figure is placed half a unit above the spot in the data, while the control keeps the
    // spot itself. The keeper is handled the same way.
    bowler.transform.SetPosition(control->runUpPos + Vector3{0, 0.5f, 0});
    GameObject& wide = scene.CreateObject("WideSign", &bowler.transform);
    // The sign has no text yet; the field effects write it on the object linked here.
    control->WideMeshText = &wide;
    DressBowler(bowler);

    const json& k = Section(f, "keeper");
    f.CheckKeys(k, {"initialPosition", "stumpPos", "actualStumpPos", "animationTime"}, "keeper");
    GameObject& keeper = scene.CreateObject("Keeper", nullptr, "Keeper");
    const Vector3 keeperPlace = Vec(f, k, "initialPosition", Vector3{0, 0, 2.9f});
    keeper.transform.SetPosition(keeperPlace + Vector3{0, 0.5f, 0});
    DressKeeper(keeper);
    // Looked up only after DressKeeper has run. If the figure has no such control by then, the
    // remaining keeper settings are passed over.
    if (auto* wk = keeper.GetComponent<WicketKeeperControl>()) {
        wk->initialPosition = keeperPlace;
        wk->stumpPos = Vec(f, k, "stumpPos", wk->stumpPos);
        wk->actualStumpPos = Vec(f, k, "actualStumpPos", wk->actualStumpPos);
        wk->animationTime = f.Get(k, "animationTime", wk->animationTime);
    }
    if (auto* w1 = scene.FindWithTag("Wicket1")) {
        // The striker's wicket gets only a Keeper_sign and the other only a Bowler_sign; the field
        // effects choose between the two by the wicket's strikerEnd.
        GameObject& sign = scene.CreateObject("Keeper_sign", &w1->transform);
        sign.SetActive(false);
        w1->GetComponent<Wicket>()->Keeper_sign = &sign;
    }
    if (auto* w2 = scene.FindWithTag("Wicket2")) {
        GameObject& sign = scene.CreateObject("Bowler_sign", &w2->transform);
        sign.SetActive(false);
        w2->GetComponent<Wicket>()->Bowler_sign = &sign;
    }
}

// Adds movement and view control to the scene's camera, or to a new one if none carries the tag.
// The sixTrigger size is read only when the camera has no box collider, so changing it has no
// effect on a camera that came with one.
void BuildCamera(Scene& scene, const DataFile& f) {
    const json& c = Section(f, "camera");
    f.CheckKeys(c, {"sp", "sp2", "moveSpeed", "ease", "fieldHalfWidth", "fieldHalfHeight", "sixTrigger"},
                "camera");
    GameObject* cam = scene.FindWithTag("MainCamera");
    if (cam == nullptr) cam = &scene.CreateObject("Main Camera", nullptr, "MainCamera");
    auto* mover = cam->AddComponent<CameraMovement>();
    const std::string ease = f.Get<std::string>(c, "ease", "inOutQuad");
    if (!ParseEase(ease.c_str(), mover->easingFunc)) f.Report("camera.ease", "is not a known easing curve");
    auto* script = cam->AddComponent<CameraScript>();
    // Home is the pitch view itself, so that every delivery is watched from the same place.
    script->initialPosition = CameraScript::PITCH_POSITION;
    script->sp = f.Get(c, "sp", script->sp);
    script->sp2 = f.Get(c, "sp2", script->sp2);
    script->moveSpeed = f.Get(c, "moveSpeed", script->moveSpeed);
    script->fieldHalfWidth = f.Get(c, "fieldHalfWidth", script->fieldHalfWidth);
    script->fieldHalfHeight = f.Get(c, "fieldHalfHeight", script->fieldHalfHeight);
    // The camera opens on the score view, although the home position set above is the pitch view.
    cam->transform.SetPosition(CameraScript::SCORE_POSITION);
    cam->transform.localEulerAngles = CameraScript::SCORE_ROTATION;
    // The scenery gives the camera its six trigger; a camera made here needs one of its own.
    if (cam->GetComponent<BoxCollider>() == nullptr)
        Box(*cam, Vec(f, c, "sixTrigger", Vector3{4, 120, 12}), true);
}

// What a person who has watched many balls knows: how fast throws and fielders are, how long a
// pick-up and a stumping take, where a runner is home and what a dive gains.
void TeachAutoPlayer(AutoPlayer& player, const DataFile& f) {
    const DataFile fielding = DataFile::Load("fielding.json");
    // The value call returns a copy, which this reference keeps alive to the end of the function.
    // Unlike Section, it falls back to an empty object without reporting a missing entry.
    const json& fielder = fielding.root().value("fielder", json::object());
    player.throwSpeed = fielding.Get(fielder, "throwBackSpeed", player.throwSpeed);
    player.fielderSpeed = fielding.Get(fielder, "speed", player.fielderSpeed);
    player.pickUpTime = fielding.Get(fielder, "animationDelay", player.pickUpTime);
    player.stumpTime = f.Get(Section(f, "keeper"), "animationTime", player.stumpTime);
    player.creaseLine = ReadPitchLines().poppingCreaseZ;
    const json& b = Section(f, "batsmen");
    player.diveLength = f.Get(b, "diveBy", player.diveLength);
    // A dive adds its speed to the running speed: with the fallbacks, 2 + 3 = 5. These fallbacks
    // are written here apart from the Batsman defaults, so a change to one should be weighed
    // against the other.
    player.diveSpeed = f.Get(b, "speed", 2.0f) + f.Get(b, "diveSpeed", 3.0f);
}

}  // namespace

// Unknown top-level keys are checked first. The pitch comes before the figures because the signs
// hang on its wickets, and the automatic player comes last, reading the same file as the objects
// it plays with.
void AssembleField(Scene& scene, const SceneOptions& options) {
    const DataFile f = DataFile::Load("field.json");
    f.CheckKeys(f.root(), {"pitch", "bowl", "ball", "batsmen", "bowler", "keeper", "camera"});
    BuildCamera(scene, f);
    BuildBowling(scene, f);
    BuildPitch(scene, f);
    BuildBatsmen(scene, f);
    BuildFigures(scene, f);
    GameObject& fieldList = scene.CreateObject("FieldList", nullptr, "FieldList");
    DressFieldList(fieldList);
    GameObject& coins = scene.CreateObject("CoinSpawner", nullptr, "CoinSpawner");
    DressCoinSpawner(coins);
    GameObject& teams = scene.CreateObject("TeamHandler", nullptr, "TeamHandler");
    // A headless run draws nothing: its figures need no team sheets painted for them.
    DressTeamHandler(teams, options.headless ? nullptr : scene.services().pictures);
    RegisterFigureTemplates(scene);
    if (options.autoplay) {
        GameObject& player = scene.CreateObject("AutoPlayer");
        auto* autoPlayer = player.AddComponent<AutoPlayer>();
        autoPlayer->skill = options.autoplaySkill;
        TeachAutoPlayer(*autoPlayer, f);
    }
}
