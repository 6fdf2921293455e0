/*
 * Measures text blocks without drawing them, mostly comparing one size with another so that the
 * checks don't hang on a font's exact metrics. MakeText adds a text under the scene's root, and
 * the tests read its size and line count straight away, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "UITestScene.h"

namespace {

// A maxWidth of 0 sets no limit, so such a text breaks just at its own line breaks.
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
    // The style is changed in place, without SetText, and the next measurement has to take it up.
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
    // Half the unwrapped width can't hold the sentence on one line, whatever the font.
    UIText& wrapped = MakeText(s, one.text, unwrapped.x / 2);
    EXPECT_EQ(one.LineCount(), 1);
    EXPECT_GE(wrapped.LineCount(), 2);
    EXPECT_LE(wrapped.MeasuredWidth(), unwrapped.x / 2);
    EXPECT_GT(wrapped.MeasuredHeight(), unwrapped.y * 1.5f);
}

TEST(UIText, BreaksAtLineBreaksAndCutsAWordWiderThanTheLine) {
    UITestScene s;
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
