/*
 * Checks the easing curves by their end points and a table of midpoints, then how progress is
 * clamped and how curve names are parsed. The table is compared with the Ease enum by size first,
 * so a curve without a row is noticed before the values are looked at. Parsing is judged by both
 * its return value and what it leaves in the output argument.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

// In and Out rows of a family mirror each other: InQuad gives 0.25 at half time and OutQuad 1 -
// 0.25 = 0.75.
struct Midpoint {
    Ease ease;
    float atHalf;
};

// Penner's curves at t = 0.5, worked by hand from their formulas.
const Midpoint MIDPOINTS[] = {
    {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsKnownMidpoint) {
    // Relies on InOutBounce being the last enumerator, with values counted up from zero.
    ASSERT_EQ(std::size(MIDPOINTS), static_cast<size_t>(Ease::InOutBounce) + 1)
        << "a curve is missing from the table";
    for (const Midpoint& m : MIDPOINTS) {
        const int id = static_cast<int>(m.ease);
        EXPECT_NEAR(Evaluate(m.ease, 0), 0, 1e-6) << "curve " << id;
        EXPECT_NEAR(Evaluate(m.ease, 1), 1, 1e-6) << "curve " << id;
        EXPECT_NEAR(Evaluate(m.ease, 0.5f), m.atHalf, 1e-5) << "curve " << id;
    }
}

TEST(Ease, ProgressOutsideZeroToOneIsClamped) {
    // It is the input that is clamped: -3 counts as 0 and 7 as 1. The result may still leave the
    // range, as the next test requires.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, -3), 0);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InElastic, 7), 1);
}

TEST(Ease, OvershootingCurvesLeaveTheRangeOnTheWay) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Ease, NamesAreReadWhicheverWayTheyAreWritten) {
    struct Case {
        const char* name;
        bool known;
        Ease ease;
    } cases[] = {
        {"linear", true, Ease::Linear},
        {"Linear", true, Ease::Linear},
        {"outBack", true, Ease::OutBack},
        {"OutBack", true, Ease::OutBack},
        {"easeOutBack", true, Ease::OutBack},
        {"EASEINOUTQUAD", true, Ease::InOutQuad},
        {"out-bounce", true, Ease::OutBounce},
        {"out_elastic", true, Ease::OutElastic},
        {"InOutSine", true, Ease::InOutSine},
        {"outbouncy", false, Ease::Linear},
        {"", false, Ease::Linear},
        {"ease", false, Ease::Linear},
        {"inOutBounceInOutBounceInOutBounce", false, Ease::Linear},
    };
    for (const Case& c : cases) {
        // The Linear rows prove only the return value, since e already holds Linear before the
        // call.
        Ease e = Ease::Linear;
        EXPECT_EQ(ParseEase(c.name, e), c.known) << c.name;
        if (c.known) {
            EXPECT_EQ(e, c.ease) << c.name;
        }
    }
    // InQuad is used because it differs from Linear, so a parser that fell back to Linear on
    // failure would be caught.
    Ease untouched = Ease::InQuad;
    EXPECT_FALSE(ParseEase(nullptr, untouched));
    EXPECT_FALSE(ParseEase("nonsense", untouched));
    EXPECT_EQ(untouched, Ease::InQuad) << "an unknown name leaves the value alone";
}
