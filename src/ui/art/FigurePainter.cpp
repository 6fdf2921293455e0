/*
 * Turns a pose and a kit into a picture of one figure. Paint has Pose work out the joints in
 * figure heights with y up, then fits a Mapping to them, then paints limbs, trunk, head and bat
 * through a Painter that converts each point to canvas pixels. The Mapping must be filled in
 * before anything is drawn, since every stroke width and position goes through it. There is no
 * depth, so the order of the drawing calls alone decides what covers what.
 */
#include "ui/art/FigurePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/art/Canvas.h"

namespace {

struct Pt {
    double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}
Pt operator-(Pt a, Pt b) {
    return {a.x - b.x, a.y - b.y};
}
Pt operator*(Pt a, double k) {
    return {a.x * k, a.y * k};
}
double Length(Pt a) {
    return std::hypot(a.x, a.y);
}

constexpr double DEG = std::numbers::pi / 180.0;

// Degrees from straight down, counter-clockwise positive, in y-up figure space.
Pt Dir(double degrees) {
    // 0 gives (0, -1), 90 gives (1, 0) and 180 gives (0, 1), so a positive angle swings a hanging
    // limb towards +x on either side of the body.
    return {std::sin(degrees * DEG), -std::cos(degrees * DEG)};
}

Pt Rotate(Pt p, Pt about, double degreesCcw) {
    const double c = std::cos(degreesCcw * DEG), s = std::sin(degreesCcw * DEG);
    const Pt d = p - about;
    return {about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c};
}

// Alpha is kept, so a shaded far limb is darker but no more see-through.
Color Shade(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The joints of a posed figure, in figure heights with y up.
struct Skeleton {
    // L and R are sides of the picture, with L at the smaller x when upright. up is a unit
    // direction rather than a joint, so it must not be moved like a position.
    Pt hip, neck, head, up;
    Pt shoulderL, shoulderR, hipL, hipR;
    Pt elbowL, handL, elbowR, handR;
    Pt kneeL, footL, kneeR, footR;
    // Both stay at (0, 0) unless the pose holds a bat, so check holdsBat before using them.
    Pt batStart, batEnd;
};

// Finds the elbow that lets a two-bone arm reach a target, by the law of cosines on the triangle
// of shoulder, elbow and target. A target on the shoulder itself has no direction, so the upper
// arm then simply hangs down.
Pt ReachElbow(Pt shoulder, Pt target, double upper, double lower) {
    Pt d = target - shoulder;
    double dist = Length(d);
    const double reach = (upper + lower) * 0.999;
    if (dist < 1e-6) return shoulder + Pt{0, -upper};
    // A target beyond the arm is pulled in to just under full stretch, which keeps the triangle
    // solvable. Lengths 3 and 4 reach at most 6.993.
    if (dist > reach) {
        d = d * (reach / dist);
        dist = reach;
    }
    // The angle at the shoulder between the upper arm and the line to the target. With lengths 3
    // and 4 and a distance of 5, the cosine is (9 + 25 - 16) / 30 = 0.6, about 53 degrees. The
    // clamp covers a target too near for the two lengths, where acos would otherwise give NaN.
    const double cosA =
        std::clamp((upper * upper + dist * dist - lower * lower) / (2 * upper * dist), -1.0, 1.0);
    const double a = std::acos(cosA) / DEG;
    const Pt unit = d * (1.0 / dist);
    const Pt e1 = Rotate(shoulder + unit * upper, shoulder, a);
    const Pt e2 = Rotate(shoulder + unit * upper, shoulder, -a);
    // Elbows hang: the lower of the two solutions looks natural.
    return e1.y < e2.y ? e1 : e2;
}

// Builds the joints outward from the hip, each from the one before it, so a change to an early
// joint moves all that hang from it. Roll comes last because it turns the finished figure as a
// whole.
Skeleton Pose(const FigureStyle& s, const FigurePose& p) {
    Skeleton k;
    const bool side = p.view == FigureView::Side;
    k.hip = {0, s.hipHeight};
    // Positive lean tips the trunk towards +x. A lean of 10 gives Dir(170), about (0.17, 0.98),
    // and right is that vector turned a quarter clockwise.
    k.up = Dir(180 - p.lean);
    const Pt right{k.up.y, -k.up.x};
    k.neck = k.hip + k.up * s.torso;
    k.head = k.neck + k.up * (s.neck + s.headRadius);
    const double sw = side ? s.sideShoulderHalf : s.shoulderHalf;
    const double hw = side ? s.hipHalf * 0.4 : s.hipHalf;
    k.shoulderL = k.neck - right * sw - k.up * 0.02;
    k.shoulderR = k.neck + right * sw - k.up * 0.02;
    // The hips are offset level, not along the leaning trunk, so the legs stay planted while the
    // body leans.
    k.hipL = k.hip - Pt{hw, 0};
    k.hipR = k.hip + Pt{hw, 0};

    // Subtracting the lean makes the arms turn with the trunk. The elbow angle adds to the arm's,
    // so an arm of 25 with an elbow of 30 puts the forearm at 55 degrees.
    k.elbowR = k.shoulderR + Dir(p.armR - p.lean) * s.upperArm;
    k.handR = k.elbowR + Dir(p.armR + p.elbowR - p.lean) * s.forearm;
    if (p.holdsBat) {
        // The bat's angle is measured from straight down and ignores both lean and arm. Its handle
        // starts 0.03 behind the hand, a length that the Bat function adds back when it finds the
        // blade.
        const Pt batDir = Dir(p.bat);
        k.batStart = k.handR - batDir * 0.03;
        k.batEnd = k.handR + batDir * (s.batHandle + s.batBlade);
    }
    // The left hand takes the handle 0.045 further along than the right, and the pose's own left
    // arm angles are ignored.
    if (p.twoHands && p.holdsBat) {
        const Pt grip = k.handR + Dir(p.bat) * 0.045;
        k.elbowL = ReachElbow(k.shoulderL, grip, s.upperArm, s.forearm);
        const Pt toGrip = grip - k.elbowL;
        const double len = Length(toGrip);
        // The forearm keeps its length and just points at the grip, so a grip out of reach leaves
        // the hand short of it instead of stretching the arm.
        k.handL = len > 1e-6 ? k.elbowL + toGrip * (s.forearm / len) : grip;
    } else {
        k.elbowL = k.shoulderL + Dir(p.armL - p.lean) * s.upperArm;
        k.handL = k.elbowL + Dir(p.armL + p.elbowL - p.lean) * s.forearm;
    }
    // Leg angles leave out the lean, and the knee's bend adds to the thigh's angle, so a leg of 20
    // with a knee of -30 sets the shin at -10.
    k.kneeL = k.hipL + Dir(p.legL) * s.thigh;
    k.footL = k.kneeL + Dir(p.legL + p.kneeL) * s.shin;
    k.kneeR = k.hipR + Dir(p.legR) * s.thigh;
    k.footR = k.kneeR + Dir(p.legR + p.kneeR) * s.shin;

    if (p.roll != 0) {
        // Any joint added to Skeleton has to be listed here too, or it stays behind when the
        // figure rolls.
        std::array<Pt*, 18> all = {&k.neck,   &k.head,  &k.shoulderL, &k.shoulderR, &k.hipL,  &k.hipR,
                                   &k.elbowL, &k.handL, &k.elbowR,    &k.handR,     &k.kneeL, &k.footL,
                                   &k.kneeR,  &k.footR, &k.batStart,  &k.batEnd,    &k.up,    &k.hip};
        const Pt about = k.hip;
        for (Pt* q : all) *q = Rotate(*q, about, -p.roll);
        // The loop turned up about the hip as if it were a point, so it is worked out afresh as a
        // direction. With no lean and a roll of 90 it becomes (1, 0), head towards +x.
        k.up = Rotate(Dir(180 - p.lean), {0, 0}, -p.roll);
    }
    return k;
}

// Maps figure space (y up) to the canvas (y down) so the lowest part touches the bottom edge.
struct Mapping {
    double scale = 1, originX = 0, groundY = 0, bottom = 0, centreX = 0;
    Pt operator()(Pt p) const {
        // originX lands on centreX and groundY on bottom. With scale 200, centreX 100, bottom 300
        // and both origins 0, the point (0.1, 0.5) lands at (120, 200).
        return {centreX + (p.x - originX) * scale, bottom - (p.y - groundY) * scale};
    }
};

// Draws shapes given in figure space. Sizes are in figure heights and get scaled, while the
// outline's width is in pixels. It keeps references only, so the canvas, style and mapping must
// outlive it, and it needs a canvas with a live cairo context.
class Painter {
public:
    Painter(const Canvas& c, const FigureStyle& s, const Mapping& m) : c_(c), s_(s), m_(m) {}

    void Stroke(std::initializer_list<Pt> pts, double width, const Color& fill) const {
        Path(pts);
        cairo_t* cr = c_.cr();
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        c_.SetColor(s_.outline);
        // The outline is a wider stroke under the fill on the same path. A 20 pixel limb with a 3
        // pixel outline is stroked at 26, then at 20, leaving 3 showing on each side.
        cairo_set_line_width(cr, width * m_.scale + 2 * s_.outlineWidth);
        cairo_stroke_preserve(cr);
        c_.SetColor(fill);
        cairo_set_line_width(cr, width * m_.scale);
        cairo_stroke(cr);
    }
    // A filled stroke without its own outline, drawn over an outlined one.
    void Inner(std::initializer_list<Pt> pts, double width, const Color& fill) const {
        Path(pts);
        cairo_t* cr = c_.cr();
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        c_.SetColor(fill);
        cairo_set_line_width(cr, width * m_.scale);
        cairo_stroke(cr);
    }
    void Shape(std::initializer_list<Pt> pts, const Color& fill) const {
        Path(pts);
        cairo_close_path(c_.cr());
        Finish(fill);
    }
    void Circle(Pt centre, double radius, const Color& fill) const {
        const Pt c = m_(centre);
        cairo_new_path(c_.cr());
        cairo_arc(c_.cr(), c.x, c.y, radius * m_.scale, 0, 2 * std::numbers::pi);
        Finish(fill);
    }
    // Part of a circle between two angles (degrees, y-up, counter-clockwise from +x), closed by its chord.
    void Arc(Pt centre, double radius, double from, double to, const Color& fill) const {
        const Pt c = m_(centre);
        cairo_new_path(c_.cr());
        // Canvas y points down, so the angles change sign and the sweep runs the negative way.
        // From 0 to 180 becomes 0 to -180, which is the upper half on screen.
        cairo_arc_negative(c_.cr(), c.x, c.y, radius * m_.scale, -from * DEG, -to * DEG);
        cairo_close_path(c_.cr());
        Finish(fill);
    }
    void Dot(Pt centre, double radius, const Color& fill) const {
        const Pt c = m_(centre);
        cairo_new_path(c_.cr());
        // The 0.8 pixel floor keeps eyes and other small marks visible when the figure is small.
        cairo_arc(c_.cr(), c.x, c.y, std::max(0.8, radius * m_.scale), 0, 2 * std::numbers::pi);
        c_.SetColor(fill);
        cairo_fill(c_.cr());
    }
    void Number(int n, Pt centre, double size, const Color& fill) const {
        const Pt c = m_(centre);
        c_.SetColor(fill);
        c_.CentredText(std::to_string(n), c.x, c.y, size * m_.scale, 0);
    }

private:
    void Path(std::initializer_list<Pt> pts) const {
        cairo_new_path(c_.cr());
        bool first = true;
        for (Pt p : pts) {
            const Pt q = m_(p);
            if (first)
                cairo_move_to(c_.cr(), q.x, q.y);
            else
                cairo_line_to(c_.cr(), q.x, q.y);
            first = false;
        }
    }
    // Fills first and then strokes the outline centred on the edge, so half of its width lies over
    // the fill.
    void Finish(const Color& fill) const {
        cairo_t* cr = c_.cr();
        c_.SetColor(fill);
        cairo_fill_preserve(cr);
        c_.SetColor(s_.outline);
        cairo_set_line_width(cr, s_.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }

    const Canvas& c_;
    const FigureStyle& s_;
    const Mapping& m_;
};

bool WearsPads(FigureRole r) {
    return r == FigureRole::Batsman || r == FigureRole::Keeper;
}

void Leg(const Painter& p, const FigureStyle& s, const FigurePose& pose, Pt hip, Pt knee, Pt foot,
         const Color& trousers, double shade) {
    p.Stroke({hip, knee, foot}, s.legWidth, Shade(trousers, shade));
    if (WearsPads(pose.role)) {
        // The pad runs from 30 percent of the way up the thigh to just short of the foot, and
        // bends with the knee because it passes through the same joint.
        const Pt top = knee + (hip - knee) * 0.3;
        p.Stroke({top, knee, foot + (knee - foot) * 0.08}, s.padWidth, Shade(s.pad, shade));
        // The pad's knee roll and straps read as a pad rather than a white leg.
        p.Dot(knee, s.padWidth * 0.22, Shade(s.grill, shade));
    }
    // In side view the shoe points to +x, the way the figure faces. Otherwise the stroke has no
    // length, and its round caps leave a round shoe.
    const Pt toe = pose.view == FigureView::Side ? Pt{0.035, 0} : Pt{0, 0};
    p.Stroke({foot - toe * 0.3, foot + toe}, s.legWidth * 0.9, Shade(s.shoe, shade));
}

void Arm(const Painter& p, const FigureStyle& s, const FigurePose& pose, const FigureKit& kit, Pt shoulder,
         Pt elbow, Pt hand, double shade) {
    // Bare skin is painted for the whole arm first, then the sleeve over the upper 70 percent, a
    // thin trim band at its end, and the hand last so that it covers the wrist.
    const Pt sleeveEnd = shoulder + (elbow - shoulder) * 0.7;
    p.Stroke({shoulder, elbow, hand}, s.armWidth, Shade(kit.skin, shade));
    p.Inner({shoulder, sleeveEnd}, s.armWidth * 1.15, Shade(kit.shirt, shade));
    p.Inner({sleeveEnd, sleeveEnd + (elbow - shoulder) * 0.04}, s.armWidth * 1.15, Shade(kit.trim, shade));
    const bool gloved = pose.role == FigureRole::Batsman || pose.role == FigureRole::Keeper;
    if (pose.role == FigureRole::Keeper) {
        p.Circle(hand, s.armWidth * 1.05, Shade(s.keeperGlove, shade));
    } else if (gloved) {
        p.Circle(hand, s.armWidth * 0.72, Shade(s.glove, shade));
    } else {
        p.Circle(hand, s.armWidth * 0.5, Shade(kit.skin, shade));
    }
}

void Torso(const Painter& p, const FigureStyle& s, const FigurePose& pose, const FigureKit& kit,
           const Skeleton& k) {
    const Pt right{k.up.y, -k.up.x};
    const bool side = pose.view == FigureView::Side;
    const double waistHalf = (side ? s.sideShoulderHalf * 0.9 : s.hipHalf * 1.35);
    const Pt waist = k.hip + k.up * 0.02;
    // The seat of the trousers joins the legs under the shirt.
    p.Shape({k.hipL + k.up * 0.03 - right * 0.012, k.hipR + k.up * 0.03 + right * 0.012,
             k.hipR - k.up * 0.05 + right * 0.012, k.hipL - k.up * 0.05 - right * 0.012},
            kit.trousers);
    // The shirt is wider than the shoulder joints by part of an arm's width, so it covers the tops
    // of the arms painted before it.
    const double top = (side ? s.sideShoulderHalf : s.shoulderHalf) + s.armWidth * 0.45;
    const Pt nl = k.neck - right * top - k.up * 0.005;
    const Pt nr = k.neck + right * top - k.up * 0.005;
    const Pt wl = waist - right * waistHalf;
    const Pt wr = waist + right * waistHalf;
    p.Shape({nl, nr, wr, wl}, kit.shirt);
    if (pose.view == FigureView::Front) {
        p.Shape({k.neck - right * 0.035, k.neck + right * 0.035, k.neck - k.up * 0.05}, kit.trim);
        p.Inner({nl + (wl - nl) * 0.08 + right * 0.012, wl + right * 0.012}, 0.012, kit.trim);
        p.Inner({nr + (wr - nr) * 0.08 - right * 0.012, wr - right * 0.012}, 0.012, kit.trim);
    } else if (pose.view == FigureView::Back) {
        p.Inner({nl + right * 0.01, nr - right * 0.01}, 0.014, kit.trim);
        p.Number(kit.number, k.neck + (waist - k.neck) * 0.45, 0.11, kit.trim);
    } else {
        p.Inner({k.neck + (waist - k.neck) * 0.1, waist}, 0.014, kit.trim);
    }
}

void Head(const Painter& p, const FigureStyle& s, const FigurePose& pose, const FigureKit& kit,
          const Skeleton& k) {
    const double r = s.headRadius;
    const Pt c = k.head;
    const Pt right{k.up.y, -k.up.x};
    // Angles of the head's own up direction, so a diving head keeps its helmet on top.
    const double upDeg = std::atan2(k.up.y, k.up.x) / DEG;
    p.Stroke({k.neck, k.neck + k.up * s.neck}, s.armWidth * 0.9, kit.skin);
    const bool helmet = pose.role == FigureRole::Batsman;
    const bool umpireHat = pose.role == FigureRole::Umpire;
    const Color dark{0.1f, 0.08f, 0.06f, 1};
    switch (pose.view) {
        case FigureView::Front: {
            p.Circle(c, r, kit.skin);
            p.Dot(c + right * (-r * 0.38) + k.up * (-r * 0.05), r * 0.12, dark);
            p.Dot(c + right * (r * 0.38) + k.up * (-r * 0.05), r * 0.12, dark);
            if (helmet) {
                // For an upright figure upDeg is 90, so the shell spans -10 to 190 degrees and
                // comes a little below the head's middle.
                p.Arc(c, r * 1.12, upDeg - 100, upDeg + 100, kit.headgear);
                p.Stroke({c - right * r * 1.05 + k.up * r * 0.05, c + right * r * 1.05 + k.up * r * 0.05},
                         r * 0.22, kit.headgear);
                for (double y : {-0.3, -0.6}) {
                    p.Inner({c - right * r * 0.85 + k.up * r * y, c + right * r * 0.85 + k.up * r * y}, 0.011,
                            s.grill);
                }
                p.Inner({c - k.up * r * 0.15, c - k.up * r * 0.85}, 0.011, s.grill);
            } else if (umpireHat) {
                p.Stroke({c - right * r * 1.55 + k.up * r * 0.45, c + right * r * 1.55 + k.up * r * 0.45},
                         r * 0.2, kit.headgear);
                p.Arc(c + k.up * r * 0.45, r * 0.95, upDeg - 90, upDeg + 90, kit.headgear);
            } else {
                p.Arc(c + k.up * r * 0.05, r * 1.04, upDeg - 92, upDeg + 92, kit.headgear);
                p.Stroke({c - right * r * 0.8 + k.up * r * 0.1, c + right * r * 0.8 + k.up * r * 0.1},
                         r * 0.28, Shade(kit.headgear, 0.8f));
            }
            break;
        }
        case FigureView::Back: {
            if (helmet) {
                // The neck guard goes on before the helmet, whose circle hides all but its lower
                // corners.
                p.Shape({c - right * r * 0.75 - k.up * r * 0.7, c + right * r * 0.75 - k.up * r * 0.7,
                         c + right * r * 0.65 - k.up * r * 1.05, c - right * r * 0.65 - k.up * r * 1.05},
                        Shade(kit.headgear, 0.75f));
                p.Circle(c, r * 1.12, kit.headgear);
            } else if (umpireHat) {
                p.Circle(c, r, kit.skin);
                p.Stroke({c - right * r * 1.55 + k.up * r * 0.45, c + right * r * 1.55 + k.up * r * 0.45},
                         r * 0.2, kit.headgear);
                p.Arc(c + k.up * r * 0.45, r * 0.95, upDeg - 90, upDeg + 90, kit.headgear);
            } else {
                p.Circle(c, r, s.hair);
                p.Arc(c + k.up * r * 0.05, r * 1.04, upDeg - 95, upDeg + 95, kit.headgear);
                p.Inner({c - right * r * 0.9 + k.up * r * 0.08, c + right * r * 0.9 + k.up * r * 0.08}, 0.012,
                        Shade(kit.headgear, 0.7f));
            }
            break;
        }
        case FigureView::Side: {
            p.Circle(c, r, kit.skin);
            p.Dot(c + right * (r * 0.55) + k.up * (-r * 0.05), r * 0.12, dark);
            if (helmet) {
                // The span is lopsided because the face looks towards +x. Upright it runs from 15
                // to 220 degrees, open at the front and low at the back of the head.
                p.Arc(c, r * 1.12, upDeg - 75, upDeg + 130, kit.headgear);
                p.Stroke({c + k.up * r * 0.1, c + right * r * 1.45 + k.up * r * 0.05}, r * 0.2, kit.headgear);
                p.Inner({c + right * r * 1.15 - k.up * r * 0.05, c + right * r * 0.95 - k.up * r * 0.85},
                        0.011, s.grill);
                p.Inner({c + right * r * 1.1 - k.up * r * 0.45, c + right * r * 0.3 - k.up * r * 0.45}, 0.011,
                        s.grill);
            } else if (umpireHat) {
                p.Stroke({c - right * r * 1.5 + k.up * r * 0.45, c + right * r * 1.5 + k.up * r * 0.45},
                         r * 0.2, kit.headgear);
                p.Arc(c + k.up * r * 0.45, r * 0.95, upDeg - 90, upDeg + 90, kit.headgear);
            } else {
                p.Arc(c + k.up * r * 0.05, r * 1.04, upDeg - 80, upDeg + 110, kit.headgear);
                p.Stroke({c + k.up * r * 0.12, c + right * r * 1.5 + k.up * r * 0.08}, r * 0.2,
                         Shade(kit.headgear, 0.8f));
            }
            break;
        }
    }
}

void Bat(const Painter& p, const FigureStyle& s, const Skeleton& k) {
    const Pt d = k.batEnd - k.batStart;
    const double len = Length(d);
    if (len < 1e-6) return;
    const Pt u = d * (1.0 / len);
    // Adding the 0.03 behind the hand leaves exactly batBlade between here and batEnd.
    const Pt shoulder = k.batStart + u * (s.batHandle + 0.03);
    p.Stroke({k.batStart, shoulder}, s.batWidth * 0.42, s.grip);
    p.Stroke({shoulder + u * 0.01, k.batEnd - u * s.batWidth * 0.3}, s.batWidth, s.willow);
    p.Inner({shoulder + u * 0.03, k.batEnd - u * s.batWidth * 0.5}, s.batWidth * 0.25,
            Shade(s.willow, 0.88f));
}

}  // namespace

FigureKit FigurePainter::UmpireKit() const {
    FigureKit kit;
    kit.shirt = style_.umpireCoat;
    kit.trousers = style_.umpireTrousers;
    kit.trim = style_.umpireTrousers;
    kit.headgear = style_.umpireHat;
    kit.skin = style_.umpireSkin;
    return kit;
}

Picture FigurePainter::Paint(const FigurePose& pose, const FigureKit& kit) const {
    const FigureStyle& s = style_;
    const Skeleton k = Pose(s, pose);

    // The scale comes from the style's standing height, never from the pose, so a crouching figure
    // comes out shorter instead of being blown up. If the sum is 1.05 and heightPixels is 210, the
    // scale is 200.
    const double standing = s.hipHeight + s.torso + s.neck + 2 * s.headRadius * 1.12 + s.legWidth * 0.5;
    Mapping m;
    m.scale = s.heightPixels / standing;
    // The loop below picks out the head as index 6 and the bat's end as index 10, so keep this
    // order or change both.
    const std::array<Pt, 12> reach = {k.footL, k.footR, k.kneeL,  k.kneeR,  k.handL,  k.handR,
                                      k.head,  k.hip,   k.elbowL, k.elbowR, k.batEnd, k.neck};
    double minY = 1e9, minX = 1e9, maxX = -1e9;
    for (size_t i = 0; i < reach.size(); ++i) {
        // Without a bat its end is a leftover point that would drag the extents, and with them the
        // ground, to the wrong place.
        if (!pose.holdsBat && i == 10) continue;
        const double pad = i == 6 ? s.headRadius * 1.12 : s.legWidth * 0.5;
        minY = std::min(minY, reach[i].y - pad);
        minX = std::min(minX, reach[i].x - pad);
        maxX = std::max(maxX, reach[i].x + pad);
    }
    // Lift lowers the ground line beneath the figure, so a lift of 0.1 at scale 200 raises him 20
    // pixels off the bottom.
    m.groundY = minY - pose.lift;
    // Upright frames are centred on the hip, so a moving arm does not shift the body between
    // frames. A rolled figure stretches out to one side, so its extents are centred instead.
    m.originX = pose.roll != 0 ? (minX + maxX) / 2 : k.hip.x;
    const int width = pose.wide ? s.wideCanvasWidth : s.canvasWidth;
    Canvas canvas(width, s.canvasHeight);
    m.centreX = width / 2.0;
    // Leaves room under the lowest part for the outline.
    m.bottom = s.canvasHeight - s.outlineWidth;
    // FieldArt works out the same ratio for the stumps and bat, so a change here must be made
    // there to keep them in proportion.
    const float ppu = s.heightPixels / s.worldHeight;
    // Painter hands the context straight to cairo, so stop here when there is none.
    if (canvas.cr() == nullptr) return canvas.ToPicture(0.5f, 0.0f, ppu);

    const Painter p(canvas, s, m);
    const bool side = pose.view == FigureView::Side;
    const bool back = pose.view == FigureView::Back;
    const double far = side ? 0.78 : 1.0;
    // From behind, the body hides the bat, so it goes down first. In the other views it follows
    // the head and comes before the right arm, whose hand then closes over the handle.
    if (pose.holdsBat && back) Bat(p, s, k);
    // In side view the left limbs are the far ones, painted first and darkened to 0.78 so the body
    // covers them.
    if (side) {
        Arm(p, s, pose, kit, k.shoulderL, k.elbowL, k.handL, far);
        Leg(p, s, pose, k.hipL, k.kneeL, k.footL, kit.trousers, far);
    } else {
        Leg(p, s, pose, k.hipL, k.kneeL, k.footL, kit.trousers, 1.0);
    }
    Leg(p, s, pose, k.hipR, k.kneeR, k.footR, kit.trousers, 1.0);
    Torso(p, s, pose, kit, k);
    Head(p, s, pose, kit, k);
    if (!side) Arm(p, s, pose, kit, k.shoulderL, k.elbowL, k.handL, 1.0);
    if (pose.holdsBat && !back) Bat(p, s, k);
    Arm(p, s, pose, kit, k.shoulderR, k.elbowR, k.handR, 1.0);
    // The bat has just covered the left arm in front view, so that arm is painted again to bring
    // its hand over the handle.
    if (pose.holdsBat && pose.twoHands && !side) Arm(p, s, pose, kit, k.shoulderL, k.elbowL, k.handL, 1.0);
    if (pose.ball) p.Circle(k.handR + Dir(pose.armR + pose.elbowR - pose.lean) * 0.02, 0.028, s.ball);
    // A lying figure is placed by his hips: the picture's bottom is his feet or his hands, whichever
    // way he dives.
    const float pivotY =
        pose.lying ? static_cast<float>((s.canvasHeight - m(k.hip).y) / s.canvasHeight) : 0.0f;
    // The pivot is a fraction of the height measured from the bottom, while canvas y runs down. A
    // hip at y 300 on a canvas 400 high gives 0.25.
    return canvas.ToPicture(0.5f, pivotY, ppu);
}
