/*
 * Turns art.json into the styles and named poses used for drawing. Load starts from the built-in
 * values and hands each section to its own reader, which overwrites what the data names and then
 * checks the sizes. Frames come last, one pose each, kept in the order of the data under names
 * that do not repeat. A bad size or frame is replaced or skipped where it stands, and the rest is
 * still read.
 */
#include "ui/art/ArtData.h"

#include "platform/runtime/DataFile.h"

namespace {

using Json = nlohmann::json;

// The present value is its own fallback: an absent key leaves it untouched, and a present one
// hands it to Get as the default. The struct must therefore hold its built-in values before the
// readers run.
void ReadFloat(const DataFile& f, const Json& obj, const char* key, float& value) {
    if (obj.contains(key)) value = f.Get<float>(obj, key, value);
}
void ReadInt(const DataFile& f, const Json& obj, const char* key, int& value) {
    if (obj.contains(key)) value = f.Get<int>(obj, key, value);
}
void ReadColor(const DataFile& f, const Json& obj, const char* key, Color& value) {
    if (obj.contains(key)) value = f.Get<Color>(obj, key, value);
}

// Each key stands both in the CheckKeys list and in a read below; a new field needs both.
void ReadFigure(const DataFile& f, const Json& o, FigureStyle& s) {
    f.CheckKeys(o, {"canvasWidth", "wideCanvasWidth", "canvasHeight", "heightPixels",
                    "worldHeight", "outlineWidth",    "hipHeight",    "torso",
                    "neck",        "headRadius",      "shoulderHalf", "sideShoulderHalf",
                    "hipHalf",     "upperArm",        "forearm",      "thigh",
                    "shin",        "armWidth",        "legWidth",     "padWidth",
                    "batHandle",   "batBlade",        "batWidth",     "outline",
                    "pad",         "glove",           "keeperGlove",  "willow",
                    "grip",        "grill",           "shoe",         "hair",
                    "ball",        "trouserShade",    "umpireCoat",   "umpireTrousers",
                    "umpireHat",   "umpireSkin",      "skinTones"},
                "figure");
    ReadInt(f, o, "canvasWidth", s.canvasWidth);
    ReadInt(f, o, "wideCanvasWidth", s.wideCanvasWidth);
    ReadInt(f, o, "canvasHeight", s.canvasHeight);
    ReadFloat(f, o, "heightPixels", s.heightPixels);
    ReadFloat(f, o, "worldHeight", s.worldHeight);
    ReadFloat(f, o, "outlineWidth", s.outlineWidth);
    ReadFloat(f, o, "hipHeight", s.hipHeight);
    ReadFloat(f, o, "torso", s.torso);
    ReadFloat(f, o, "neck", s.neck);
    ReadFloat(f, o, "headRadius", s.headRadius);
    ReadFloat(f, o, "shoulderHalf", s.shoulderHalf);
    ReadFloat(f, o, "sideShoulderHalf", s.sideShoulderHalf);
    ReadFloat(f, o, "hipHalf", s.hipHalf);
    ReadFloat(f, o, "upperArm", s.upperArm);
    ReadFloat(f, o, "forearm", s.forearm);
    ReadFloat(f, o, "thigh", s.thigh);
    ReadFloat(f, o, "shin", s.shin);
    ReadFloat(f, o, "armWidth", s.armWidth);
    ReadFloat(f, o, "legWidth", s.legWidth);
    ReadFloat(f, o, "padWidth", s.padWidth);
    ReadFloat(f, o, "batHandle", s.batHandle);
    ReadFloat(f, o, "batBlade", s.batBlade);
    ReadFloat(f, o, "batWidth", s.batWidth);
    ReadColor(f, o, "outline", s.outline);
    ReadColor(f, o, "pad", s.pad);
    ReadColor(f, o, "glove", s.glove);
    ReadColor(f, o, "keeperGlove", s.keeperGlove);
    ReadColor(f, o, "willow", s.willow);
    ReadColor(f, o, "grip", s.grip);
    ReadColor(f, o, "grill", s.grill);
    ReadColor(f, o, "shoe", s.shoe);
    ReadColor(f, o, "hair", s.hair);
    ReadColor(f, o, "ball", s.ball);
    ReadColor(f, o, "umpireCoat", s.umpireCoat);
    ReadColor(f, o, "umpireTrousers", s.umpireTrousers);
    ReadColor(f, o, "umpireHat", s.umpireHat);
    ReadColor(f, o, "umpireSkin", s.umpireSkin);
    ReadFloat(f, o, "trouserShade", s.trouserShade);
    // A list given here replaces the built-in tones as a whole instead of adding to them. A
    // missing or empty one leaves them as they are.
    if (const auto tones = f.GetOptional<std::vector<std::string>>(o, "skinTones", {}); !tones.empty()) {
        s.skinTones.clear();
        for (const std::string& tone : tones)
            s.skinTones.push_back(Color::FromHex(tone.c_str(), Color::FromHex("#C68642")));
    }
    // Tested only after all fields are read, since one size that is too small discards the whole
    // figure: a `canvasWidth` of 4 brings back the built-in colours and tones too.
    if (s.canvasWidth < 8 || s.canvasHeight < 8 || s.wideCanvasWidth < 8 || s.heightPixels < 8 ||
        s.worldHeight <= 0) {
        f.Report("figure", "has a canvas or scale too small to draw on; using built-in values");
        s = FigureStyle{};
    }
}

void ReadUi(const DataFile& f, const Json& o, FurnitureStyle& s) {
    f.CheckKeys(o,
                {"green", "blue", "red", "orange", "grey", "gold", "goldDark", "dive", "diveDark", "text",
                 "textShadow", "plate", "plateEdge", "pressedShade", "stumps", "bail", "grass", "buttonWidth",
                 "buttonHeight", "iconSize", "bannerWidth", "bannerHeight", "cardWidth", "cardHeight",
                 // Shades only the screens use, by name (their assembly reads them).
                 "buttonBlue", "scoreBlue", "rim", "buttonRed", "scrim", "kitRim"},
                "ui");
    ReadColor(f, o, "green", s.green);
    ReadColor(f, o, "blue", s.blue);
    ReadColor(f, o, "red", s.red);
    ReadColor(f, o, "orange", s.orange);
    ReadColor(f, o, "grey", s.grey);
    ReadColor(f, o, "gold", s.gold);
    ReadColor(f, o, "goldDark", s.goldDark);
    ReadColor(f, o, "dive", s.dive);
    ReadColor(f, o, "diveDark", s.diveDark);
    ReadColor(f, o, "text", s.text);
    ReadColor(f, o, "textShadow", s.textShadow);
    ReadColor(f, o, "plate", s.plate);
    ReadColor(f, o, "plateEdge", s.plateEdge);
    ReadColor(f, o, "pressedShade", s.pressedShade);
    ReadColor(f, o, "stumps", s.stumps);
    ReadColor(f, o, "bail", s.bail);
    ReadColor(f, o, "grass", s.grass);
    ReadColor(f, o, "kitRim", s.kitRim);
    ReadInt(f, o, "buttonWidth", s.buttonWidth);
    ReadInt(f, o, "buttonHeight", s.buttonHeight);
    ReadInt(f, o, "iconSize", s.iconSize);
    ReadInt(f, o, "bannerWidth", s.bannerWidth);
    ReadInt(f, o, "bannerHeight", s.bannerHeight);
    ReadInt(f, o, "cardWidth", s.cardWidth);
    ReadInt(f, o, "cardHeight", s.cardHeight);
    // Here a size is replaced on its own, unlike in the figure: a `buttonWidth` of 4 goes back to
    // the built-in width, while the height and colours from the data stay.
    const FurnitureStyle fallback;
    const auto atLeast = [](int& v, int fb) {
        if (v < 8) v = fb;
    };
    atLeast(s.buttonWidth, fallback.buttonWidth);
    atLeast(s.buttonHeight, fallback.buttonHeight);
    atLeast(s.iconSize, fallback.iconSize);
    atLeast(s.bannerWidth, fallback.bannerWidth);
    atLeast(s.bannerHeight, fallback.bannerHeight);
    atLeast(s.cardWidth, fallback.cardWidth);
    atLeast(s.cardHeight, fallback.cardHeight);
}

void ReadPickups(const DataFile& f, const Json& o, PickupStyle& s) {
    f.CheckKeys(o, {"pixels", "worldSize", "edge", "shine", "ring"}, "pickups");
    ReadInt(f, o, "pixels", s.pixels);
    ReadFloat(f, o, "worldSize", s.worldSize);
    ReadColor(f, o, "edge", s.edge);
    ReadColor(f, o, "shine", s.shine);
    ReadColor(f, o, "ring", s.ring);
    // As with the figure, one bad size puts back all the pickup values, colours included.
    if (s.pixels < 8 || s.worldSize <= 0) {
        f.Report("pickups", "has a canvas or size too small to draw; using built-in values");
        s = PickupStyle{};
    }
}

// A frame without a view is seen from the front. Words must match exactly, so "Back" with a
// capital is reported and also gives the front.
FigureView ViewOf(const DataFile& f, const Json& o, const std::string& where) {
    const std::string v = f.Get<std::string>(o, "view", "front");
    if (v == "back") return FigureView::Back;
    if (v == "side") return FigureView::Side;
    if (v != "front") f.Report(where + ".view", "is not front, back or side");
    return FigureView::Front;
}

// The figure a frame belongs to follows from its name, as the clips name them.
FigureRole RoleOf(const std::string& name) {
    // The underscore is part of the match: "Batsman_x" is a batsman, but "Batsman1" falls through
    // to the fielder, as does every other unknown name.
    if (name.starts_with("Batsman_")) return FigureRole::Batsman;
    if (name.starts_with("Bowler_")) return FigureRole::Bowler;
    if (name.starts_with("Wicketkeeper_")) return FigureRole::Keeper;
    return FigureRole::Fielder;
}

// The name comes separately, to pick the role. Fields that are absent keep the defaults of
// FigurePose, so a frame needs to state only what differs from them.
FigurePose ReadPose(const DataFile& f, const Json& o, const std::string& name, const std::string& where) {
    f.CheckKeys(o,
                {"view", "lean", "roll", "lift", "armL", "elbowL", "armR", "elbowR", "legL", "kneeL", "legR",
                 "kneeR", "bat", "twoHands", "ball", "wide", "lying"},
                where);
    FigurePose p;
    p.role = RoleOf(name);
    p.view = ViewOf(f, o, where);
    ReadFloat(f, o, "lean", p.lean);
    ReadFloat(f, o, "roll", p.roll);
    ReadFloat(f, o, "lift", p.lift);
    ReadFloat(f, o, "armL", p.armL);
    ReadFloat(f, o, "elbowL", p.elbowL);
    ReadFloat(f, o, "armR", p.armR);
    ReadFloat(f, o, "elbowR", p.elbowR);
    ReadFloat(f, o, "legL", p.legL);
    ReadFloat(f, o, "kneeL", p.kneeL);
    ReadFloat(f, o, "legR", p.legR);
    ReadFloat(f, o, "kneeR", p.kneeR);
    // The presence of the key puts the bat in the hands, whatever its value: "bat": 0 still holds
    // one, and leaving the key out means none.
    p.holdsBat = o.contains("bat");
    ReadFloat(f, o, "bat", p.bat);
    if (o.contains("twoHands")) p.twoHands = f.Get<bool>(o, "twoHands", false);
    if (o.contains("ball")) p.ball = f.Get<bool>(o, "ball", false);
    if (o.contains("wide")) p.wide = f.Get<bool>(o, "wide", false);
    if (o.contains("lying")) p.lying = f.Get<bool>(o, "lying", false);
    return p;
}

}  // namespace

ArtData ArtData::Load() {
    ArtData data;
    const DataFile f = DataFile::Load("art.json");
    // Without usable data the built-in styles are returned with no frames added.
    if (!f.ok()) return data;
    const Json& root = f.root();
    f.CheckKeys(root, {"comment", "figure", "ui", "pickups", "frames"});
    if (root.contains("figure")) ReadFigure(f, root["figure"], data.figure);
    if (root.contains("ui")) ReadUi(f, root["ui"], data.ui);
    if (root.contains("pickups")) ReadPickups(f, root["pickups"], data.pickups);
    // A missing list counts as an empty one and passes the test below; only a value of another
    // kind is reported. The styles read above are kept either way.
    const Json frames = root.contains("frames") ? root["frames"] : Json::array();
    if (!frames.is_array()) {
        f.Report("frames", "is not a list");
        return data;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string where = "frames[" + std::to_string(i) + "]";
        const Json& frame = frames[i];
        if (!frame.is_object()) {
            f.Report(where, "is not an object");
            continue;
        }
        const std::string name = f.Get<std::string>(frame, "name", "");
        // Names must be unique because PoseOf finds a frame by name alone. The first of two equal
        // names wins; the later one is skipped and reported by its index, counted from 0 over all
        // entries.
        if (name.empty() || data.PoseOf(name) != nullptr) {
            f.Report(where + ".name", name.empty() ? "is empty" : "repeats an earlier frame");
            continue;
        }
        // `frame` is const, so the name is taken out of a copy. Left in, it would be checked
        // against ReadPose's key list, which does not have it.
        Json pose = frame;
        pose.erase("name");
        data.frames.emplace_back(name, ReadPose(f, pose, name, where));
    }
    return data;
}

// Walks the list from the start and compares whole names. The pointer leads into `frames`, so
// adding to or clearing that list can leave it dangling; Load only tests it for nullptr.
const FigurePose* ArtData::PoseOf(const std::string& name) const {
    for (const auto& [frame, pose] : frames) {
        if (frame == name) return &pose;
    }
    return nullptr;
}
