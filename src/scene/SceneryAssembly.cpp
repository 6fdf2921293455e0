/*
 * Builds the match camera with its trigger box, and the ground as a list of coloured patches, from
 * scenery.json. Patches added later are drawn over earlier ones, so BuildGround's order is part of
 * the picture: surroundings and stands, crowd, outfield, stripes, rope, boards, square, then pitch
 * and creases. Missing values take the fallbacks written beside each read. Rect and Round make the
 * patches; AddSquare and AddCrowd work theirs out from the stripes and stands patches, which must
 * be filled in first.
 */
#include "scene/SceneryAssembly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundRenderer.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/Scene.h"

namespace {

using Patch = GroundRenderer::Patch;

constexpr const char* FILE_NAME = "scenery.json";

Vector3 ReadVector(const DataFile& data, const nlohmann::json& obj, const char* key, Vector3 fallback) {
    const auto v = data.Get<std::array<float, 3>>(obj, key, {fallback.x, fallback.y, fallback.z});
    return {v[0], v[1], v[2]};
}

Color ReadColour(const DataFile& data, const nlohmann::json& obj, const char* key, Color fallback) {
    return data.Get<Color>(obj, key, fallback);
}

// Returns a reference into data, which must outlive it. A section that is absent or not an object
// is reported, and a shared empty object stands in, so later reads find no keys and use their
// fallbacks. The object is static because a reference to a local one would dangle.
const nlohmann::json& Section(const DataFile& data, const char* name) {
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& root = data.root();
    if (!root.is_object() || !root.contains(name) || !root.at(name).is_object()) {
        data.Report(name, "is missing");
        return empty;
    }
    return root.at(name);
}

Patch Rect(float cx, float cz, float hx, float hz, Color c) {
    Patch p;
    p.shape = Patch::Shape::Rect;
    p.center = {cx, cz};
    p.size = {hx, hz};
    p.color = c;
    return p;
}

// One channel of a colour washed with another as the software renderer blends it, in whole steps.
float Washed(float under, float over, int alpha) {
    const auto step = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Each product is divided in integers on its own, dropping its fraction. Channel 0.66 over
    // 0.31 at alpha 64 gives 168 * 64 / 255 = 42 plus 79 * 191 / 255 = 59, so 101 of 255. Merging
    // the divisions could shift the result by a step.
    return static_cast<float>(step(over) * alpha / 255 + step(under) * (255 - alpha) / 255) / 255.0f;
}

// The square's see-through wash over the stripes, laid as the colour it gives each stripe: opaque
// pieces cost the software renderer a fraction of a blend, and look the same.
void AddSquare(GroundRenderer& g, const Patch& stripes, float halfWidth, float halfLength, Color wash) {
    const float r = stripes.size.x;
    // The lower limit keeps the division below finite and the number of bands bounded.
    const float band = std::max(0.05f, stripes.bandWidth);
    const int alpha = static_cast<int>(std::lround(std::clamp(wash.a, 0.0f, 1.0f) * 255));
    // An opaque wash needs no mixing, and the bands exist only within the disc's radius. In both
    // cases one plain rectangle is laid with the wash as it is.
    if (alpha == 255 || halfLength >= r || halfWidth >= r) {
        g.Add(Rect(0, 0, halfWidth, halfLength, wash));
        return;
    }
    // The stripes' own bands, worked out as the ground does.
    const int bands = static_cast<int>(std::ceil(2.0f * r / band));
    for (int b = 0; b < bands; ++b) {
        // Cuts the band to the square. With radius 12, bands of 1.1 and half length 3, band 8 runs
        // from -3.2 to -2.1 and is cut to start at -3. Band 7 ends at -3.2, before the square, so
        // its z1 falls below z0 and it is skipped.
        const float z0 = std::max(-r + band * static_cast<float>(b), -halfLength);
        const float z1 = std::min({r, -r + band * static_cast<float>(b) + band, halfLength});
        if (z1 <= z0) continue;
        // Bands are counted from the -r end, and even ones take the main colour. This must agree
        // with how the ground draws its stripes, or the washed pieces would show the wrong shades.
        const Color under = b % 2 == 0 ? stripes.color : stripes.altColor;
        const Color c{Washed(under.r, wash.r, alpha), Washed(under.g, wash.g, alpha),
                      Washed(under.b, wash.b, alpha), 1};
        g.Add(Rect(0, (z0 + z1) * 0.5f, halfWidth, (z1 - z0) * 0.5f, c));
    }
}

// What a and b mean depends on the shape: inner and outer radius for Ring and Stand, while
// StripedDisc and Wall take their radius in a and are given 0 for b.
Patch Round(Patch::Shape shape, float a, float b, Color c) {
    Patch p;
    p.shape = shape;
    p.size = {a, b};
    p.color = c;
    return p;
}

// People on the terraces: on every tier a row of bodies in two colours taken from the crowd's, and
// their heads over them, at a spacing that changes from tier to tier so that the rows do not line up.
// Outer tiers first: nearer rows are drawn over farther ones. (Two rows a tier keep the ground within
// the software renderer's frame budget; each more row costs about a millisecond.)
void AddCrowd(GroundRenderer& g, const DataFile& data, const nlohmann::json& field, const Patch& stands) {
    const std::vector<Color> bodies = data.Get<std::vector<Color>>(field, "crowdColours", {});
    const std::vector<Color> heads = data.Get<std::vector<Color>>(field, "crowdHeadColours", {});
    // With fewer than two body colours or no head colour the terraces stay empty. This also keeps
    // the modulo operations below from dividing by zero.
    if (bodies.size() < 2 || heads.empty()) return;
    const float bodyHeight = data.Get<float>(field, "crowdHeight", 0.42f);
    const float seat = std::max(0.1f, data.Get<float>(field, "crowdSeatWidth", 0.6f));
    const float depth = std::max(0.05f, stands.bandWidth);
    // The last tier may be only partly filled: radii 16 and 36 with a depth of 1.5 give 13.3,
    // rounded up to 14. At least one tier is kept, so the division by tiers is defined.
    const int tiers = std::max(1, static_cast<int>(std::ceil((stands.size.y - stands.size.x) / depth)));
    const auto n = bodies.size();
    for (int t = tiers - 1; t >= 0; --t) {
        // The front of the tier's step, on its slope.
        const float f = (static_cast<float>(t) + 0.3f) / static_cast<float>(tiers);
        // For tier 13 of 14, f is 13.3 / 14 = 0.95. Between radii 16 and 36 the row stands at 35,
        // and with stands 10 high it is lifted 9.5.
        const float radius = stands.size.x + (stands.size.y - stands.size.x) * f;
        const auto k = static_cast<size_t>(t);
        // Spacing cycles through 1, 1.12 and 1.24 times the seat width, so 0.6 gives 0.6, 0.672
        // and 0.744.
        const float spacing = seat * (1.0f + 0.12f * static_cast<float>(k % 3));
        // The two colour indexes advance by 3 and 5 per tier, so the pairs vary. With four
        // colours, tier 1 takes 3 and 2, tier 2 takes 2 and 3. An even number of colours keeps the
        // two apart, as the indexes differ by the odd number 2k + 1.
        Patch row = Round(Patch::Shape::Wall, radius, 0, bodies[(k * 3) % n]);
        row.altColor = bodies[(k * 5 + 1) % n];
        row.height = bodyHeight;
        row.bandWidth = spacing;
        row.lift = stands.height * f;
        g.Add(row);
        // Slightly nearer the centre than the bodies, and added after them.
        Patch head = Round(Patch::Shape::Wall, radius - 0.02f, 0, heads[k % heads.size()]);
        // A head over every other half seat: the terrace shows between them.
        head.altColor = Color{0, 0, 0, 0};
        head.height = bodyHeight * 0.4f;
        // One head and one clear gap together span a full spacing, which gives one head for each
        // body.
        head.bandWidth = spacing * 0.5f;
        head.lift = row.lift + bodyHeight;
        g.Add(head);
    }
}

void BuildCamera(Scene& scene, const DataFile& data) {
    const nlohmann::json& cam = Section(data, "camera");
    data.CheckKeys(cam,
                   {"position", "rotation", "fieldOfView", "nearClip", "farClip", "sky", "skyHorizon",
                    "triggerCenter", "triggerSize"},
                   "camera");
    GameObject& o = scene.CreateObject("Main Camera", nullptr, "MainCamera");
    o.transform.localPosition = ReadVector(data, cam, "position", {0, 6.3f, -0.38f});
    o.transform.localEulerAngles = ReadVector(data, cam, "rotation", {85, 0, 0});
    Camera* c = o.AddComponent<Camera>();
    c->fieldOfView = data.Get<float>(cam, "fieldOfView", 60.0f);
    c->nearClipPlane = data.Get<float>(cam, "nearClip", 0.05f);
    c->farClipPlane = data.Get<float>(cam, "farClip", 400.0f);
    c->backgroundColor = ReadColour(data, cam, "sky", c->backgroundColor);
    // Falls back to the sky colour set just above, so that line has to come first.
    c->horizonColor = ReadColour(data, cam, "skyHorizon", c->backgroundColor);
    // The six detector: a power shot climbs through a tall column above the camera.
    BoxCollider* trigger = o.AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    // The box is in the camera's own axes. By default it reaches from z = 0 to -120, behind a
    // camera that looks almost straight down, which is upwards. Changing the camera's rotation
    // tilts the column with it.
    trigger->center = ReadVector(data, cam, "triggerCenter", {0, 0, -60});
    trigger->size = ReadVector(data, cam, "triggerSize", {4, 12, 120});
}

void BuildGround(Scene& scene, const DataFile& data) {
    const nlohmann::json& field = Section(data, "field");
    const nlohmann::json& pitch = Section(data, "pitch");
    data.CheckKeys(field, {"boundaryRadius",   "ropeWidth",       "ropeColour",        "stripeWidth",
                           "stripeColour",     "stripeAltColour", "squareHalfWidth",   "squareHalfLength",
                           "squareColour",     "boardsRadius",    "boardsHeight",      "boardsPieceLength",
                           "boardsColour",     "boardsAltColour", "standsInnerRadius", "standsOuterRadius",
                           "standsHeight",     "standsTierDepth", "standsColour",      "standsAltColour",
                           "surroundsRadius",  "surroundsColour", "outfieldColour",    "crowdColours",
                           "crowdHeadColours", "crowdHeight",     "crowdSeatWidth"},
                   "field");
    data.CheckKeys(pitch,
                   {"halfWidth", "halfLength", "stumpsZ", "poppingCreaseZ", "poppingCreaseHalfLength",
                    "bowlingCreaseHalfLength", "returnCreaseX", "returnCreaseBackZ", "creaseWidth", "colour",
                    "wornColour", "wornHalfLength", "creaseColour"},
                   "pitch");

    GameObject& o = scene.CreateObject("Ground", nullptr, "Ground");
    GroundRenderer* g = o.AddComponent<GroundRenderer>();

    // Neighbouring patches share these radii so that they meet exactly. By default the stripes
    // fill 0 to 12, the outfield 12 to 16.5, the stands 16.5 to 36 and the surroundings 36 to 150.
    const float boundary = data.Get<float>(field, "boundaryRadius", 12.0f);
    const float rope = data.Get<float>(field, "ropeWidth", 0.09f);
    const float standsInner = data.Get<float>(field, "standsInnerRadius", 16.5f);
    const float standsOuter = data.Get<float>(field, "standsOuterRadius", 36.0f);
    // Rings that meet rather than discs that overlap: drawing every pixel of the ground once keeps
    // the software renderer at frame rate.
    g->Add(Round(Patch::Shape::Ring, standsOuter, data.Get<float>(field, "surroundsRadius", 150.0f),
                 ReadColour(data, field, "surroundsColour", {0.2f, 0.24f, 0.29f, 1})));
    Patch stands = Round(Patch::Shape::Stand, standsInner, standsOuter,
                         ReadColour(data, field, "standsColour", {0.36f, 0.39f, 0.47f, 1}));
    stands.altColor = ReadColour(data, field, "standsAltColour", {0.44f, 0.47f, 0.56f, 1});
    stands.height = data.Get<float>(field, "standsHeight", 10.0f);
    stands.bandWidth = data.Get<float>(field, "standsTierDepth", 1.3f);
    g->Add(stands);
    // Reads the stands' height and tier depth, so both have to be set by now.
    AddCrowd(*g, data, field, stands);
    g->Add(Round(Patch::Shape::Ring, boundary, standsInner,
                 ReadColour(data, field, "outfieldColour", {0.24f, 0.56f, 0.22f, 1})));
    Patch stripes = Round(Patch::Shape::StripedDisc, boundary, 0,
                          ReadColour(data, field, "stripeColour", {0.31f, 0.66f, 0.26f, 1}));
    stripes.altColor = ReadColour(data, field, "stripeAltColour", {0.36f, 0.72f, 0.31f, 1});
    stripes.bandWidth = data.Get<float>(field, "stripeWidth", 1.1f);
    g->Add(stripes);
    // Centred on the boundary, from 11.955 to 12.045 by default. It is added after the outfield
    // and the stripes, so it covers the seam between them.
    g->Add(Round(Patch::Shape::Ring, boundary - rope * 0.5f, boundary + rope * 0.5f,
                 ReadColour(data, field, "ropeColour", Color::White())));
    Patch boards = Round(Patch::Shape::Wall, data.Get<float>(field, "boardsRadius", 12.75f), 0,
                         ReadColour(data, field, "boardsColour", {0.12f, 0.37f, 0.75f, 1}));
    boards.altColor = ReadColour(data, field, "boardsAltColour", Color::White());
    boards.height = data.Get<float>(field, "boardsHeight", 0.28f);
    boards.bandWidth = data.Get<float>(field, "boardsPieceLength", 1.8f);
    g->Add(boards);
    // Needs the finished stripes patch, since its colours and band width decide the pieces, and
    // has to follow it to be seen.
    AddSquare(*g, stripes, data.Get<float>(field, "squareHalfWidth", 1.6f),
              data.Get<float>(field, "squareHalfLength", 3.0f),
              ReadColour(data, field, "squareColour", {0.66f, 0.89f, 0.54f, 0.25f}));

    const float halfWidth = data.Get<float>(pitch, "halfWidth", 0.42f);
    const float halfLength = data.Get<float>(pitch, "halfLength", 2.3f);
    const float stumps = data.Get<float>(pitch, "stumpsZ", 1.85f);
    const float popping = data.Get<float>(pitch, "poppingCreaseZ", 1.6f);
    const float poppingHalf = data.Get<float>(pitch, "poppingCreaseHalfLength", 0.62f);
    const float bowlingHalf = data.Get<float>(pitch, "bowlingCreaseHalfLength", 0.26f);
    const float returnX = data.Get<float>(pitch, "returnCreaseX", 0.26f);
    const float returnBack = data.Get<float>(pitch, "returnCreaseBackZ", 2.2f);
    // Halved because Rect takes half sizes: a crease 0.025 wide is passed as 0.0125.
    const float line = data.Get<float>(pitch, "creaseWidth", 0.025f) * 0.5f;
    const float worn = data.Get<float>(pitch, "wornHalfLength", 0.45f);
    const Color white = ReadColour(data, pitch, "creaseColour", Color::White());
    g->Add(Rect(0, 0, halfWidth, halfLength, ReadColour(data, pitch, "colour", {0.81f, 0.68f, 0.45f, 1})));
    const Color wornColour = ReadColour(data, pitch, "wornColour", {0.72f, 0.58f, 0.35f, 1});
    // Mirrors everything to both ends by the sign of z. The worn patch goes first so that the
    // creases stay visible on it.
    for (const float end : {1.0f, -1.0f}) {
        // Where the batsmen stand and the bowler lands: the worn patches at both ends.
        g->Add(Rect(0, end * popping, halfWidth * 0.7f, worn, wornColour));
        g->Add(Rect(0, end * popping, poppingHalf, line, white));
        g->Add(Rect(0, end * stumps, bowlingHalf, line, white));
        const float zFront = end * popping;
        const float zBack = end * returnBack;
        for (const float side : {1.0f, -1.0f}) {
            // By default it runs from 1.6 to 2.2, so its centre is 1.9 and its half length 0.3.
            // The half length is taken from the unsigned distances and stays positive at the far
            // end too, provided returnCreaseBackZ exceeds poppingCreaseZ.
            g->Add(Rect(side * returnX, (zFront + zBack) * 0.5f, line, (returnBack - popping) * 0.5f, white));
        }
    }
}

}  // namespace

void AssembleScenery(Scene& scene, const SceneOptions&) {
    // Kept here for both builders, as the sections they read are references into it.
    const DataFile data = DataFile::Load(FILE_NAME);
    data.CheckKeys(data.root(), {"units", "camera", "pitch", "field"});
    BuildCamera(scene, data);
    BuildGround(scene, data);
}
