/*
 * Checks how a UI text measures, wraps, breaks and shrinks to fit. Each test builds a scene of its
 * own, gets its texts from MakeText and reads back sizes, line counts or the fitted font size.
 * Most expectations compare one measurement with another, so they do not depend on the exact pixel
 * sizes of the font.
 */
#include <gtest/gtest.h>

#include <string>

#include "UITestScene.h"

namespace {

// The returned text belongs to the scene's UI, so it must not be used after the scene is gone. A
// maxWidth of 0 sets no limit, which the one-line results below rely on.
UIText& MakeText(UITestScene& s, std::string words, float maxWidth = 0) {
    TextStyle style;
    style.fontSize = 24;
    style.maxWidth = maxWidth;
    return s.ui.Text(s.root(), "Text", std::move(words), style);
}

}  // namespace

TEST(UIText, MeasuredWidthGrowsWithTheTextAndHeightWithTheSize) {
    UITestScene s;
    UIText& t = MakeText(s, "RUNS");
    const Vector2 short_ = t.MeasuredSize();
    t.SetText("RUNS REQUIRED");
    const Vector2 long_ = t.MeasuredSize();
    EXPECT_GT(short_.x, 24) << "four capitals are wider than one letter's height";
    EXPECT_GT(long_.x, short_.x * 2);
    EXPECT_FLOAT_EQ(long_.y, short_.y) << "one line either way";
    // The style is written directly, with no call to announce it, so the next measurement has to
    // work from the current style and not from an earlier result.
    t.style.fontSize = 48;
    EXPECT_GT(t.MeasuredHeight(), long_.y * 1.8f);
    t.style.bold = true;
    t.style.fontSize = 24;
    EXPECT_GT(t.MeasuredWidth(), long_.x) << "bold letters are wider";
}

TEST(UIText, WrapsBetweenWordsAtTheMaximumWidth) {
    UITestScene s;
    UIText& one = MakeText(s, "I just scored 42 in Zintara! You?");
    const Vector2 unwrapped = one.MeasuredSize();
    // The limit is half the measured width of the same words, so one line can never hold them,
    // whatever the font.
    UIText& wrapped = MakeText(s, one.text, unwrapped.x / 2);
    EXPECT_EQ(one.LineCount(), 1);
    EXPECT_GE(wrapped.LineCount(), 2);
    EXPECT_LE(wrapped.MeasuredWidth(), unwrapped.x / 2);
    EXPECT_GT(wrapped.MeasuredHeight(), unwrapped.y * 1.5f);
}

TEST(UIText, BreaksAtLineBreaksAndCutsAWordWiderThanTheLine) {
    UITestScene s;
    // Three line breaks make four lines, the third of them empty.
    UIText& lines = MakeText(s, "WIN 3 OVERS\nHIT 2 SIXES\n\nSCORE 50");
    EXPECT_EQ(lines.LineCount(), 4) << "an empty line counts";
    UIText& word = MakeText(s, "SUPERCALIFRAGILISTIC", 60);
    EXPECT_GE(word.LineCount(), 3);
    EXPECT_LE(word.MeasuredWidth(), 60);
}

TEST(UIText, AnEmptyTextMeasuresNothing) {
    UITestScene s;
    UIText& t = MakeText(s, "");
    EXPECT_EQ(t.MeasuredSize(), Vector2{});
}

TEST(UIText, FittedToAWidthItShrinksRatherThanCutAWordOrPassItsLines) {
    UITestScene s;
    const float whole = MakeText(s, "NORTHAMPTONSHIRE").MeasuredWidth();
    struct Case {
        std::string words;
        float width;
        int maxLines;
        bool shrinks;
    };
    const Case cases[] = {
        {"NORTHAMPTONSHIRE", whole * 0.8f, 0, true},  // one word too wide: smaller, still whole
        {"NORTHAMPTONSHIRE", whole * 1.2f, 0, false},
        {"SOUTH AUSTRALIA REDBACKS", whole * 1.1f, 0, false},  // breaks between words, at full size
        {"SOUTH AUSTRALIA REDBACKS", whole * 1.1f, 1, true},   // one line: smaller
        {"TOSS AGAIN  100", whole * 0.7f, 1, true},
    };
    for (const Case& c : cases) {
        UIText& t = MakeText(s, c.words);
        t.FitWidth(c.width, c.maxLines);
        EXPECT_FALSE(t.CutsAWord()) << c.words << " in " << c.width;
        EXPECT_LE(t.MeasuredWidth(), c.width) << c.words;
        if (c.maxLines > 0) {
            EXPECT_LE(t.LineCount(), c.maxLines) << c.words;
        }
        // FitWidth leaves style.fontSize at the size asked for and reports its result through
        // FittedFontSize, so comparing the two tells whether it shrank.
        EXPECT_EQ(t.FittedFontSize() < t.style.fontSize, c.shrinks)
            << c.words << " at " << t.FittedFontSize();
    }
    // Past the smallest size allowed the word is cut after all, as without fitting.
    UIText& tiny = MakeText(s, "NORTHAMPTONSHIRE");
    // To stay whole the word would need a size near 4.8 (24 times 0.2), well below the 12 where
    // shrinking stops.
    tiny.FitWidth(whole * 0.2f);
    EXPECT_TRUE(tiny.CutsAWord());
    EXPECT_FLOAT_EQ(tiny.FittedFontSize(), 12);
}
