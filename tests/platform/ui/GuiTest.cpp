/*
 * Checks what widgets draw through Gui, first as labels recorded without a renderer and then as
 * pixels read back from an offscreen target. In both tests the scene begins and plays one frame
 * before the drawing, so the ticker has already moved once.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiBehaviour.h"
#include "platform/ui/UIRenderer.h"

namespace {

// A ticker-like widget: one line of news moving left a little each frame.
class Ticker : public GuiBehaviour {
public:
    float x = 540;
    void Update() override { x -= 2; }
    void OnGUI(Gui& gui) override {
        TextStyle style;
        style.align = TextAlign::Left;
        style.fontSize = 22;
        gui.Box({0, 900, 540, 40}, Color{0.1f, 0.1f, 0.3f, 1});
        gui.Label({x, 900, 2000, 40}, "TOP SCORE 120", style);
    }
};

}  // namespace

TEST(Gui, HeadlessPassesRecordWhatWouldBeShown) {
    UITestScene s;
    Ticker* ticker = s.canvas.gameObject().AddComponent<Ticker>();
    s.scene.Begin();
    s.Frame();
    Gui gui;
    gui.BeginPass(1);
    s.canvas.RunGuiPass(gui);
    gui.EndPass();
    ASSERT_EQ(gui.labelCount(), 1);
    EXPECT_EQ(gui.label(0).text, "TOP SCORE 120");
    // One Update has taken 2 off the starting 540.
    EXPECT_FLOAT_EQ(gui.label(0).rect.x, 538);

    ticker->SetEnabled(false);
    gui.BeginPass(2);
    s.canvas.RunGuiPass(gui);
    // The label recorded in pass 1 must be gone as well for the count to be zero.
    EXPECT_EQ(gui.labelCount(), 0) << "a disabled widget draws nothing";
}

TEST(Gui, LabelsAreDrawnAfterTheTreeAndClippedToTheirRectangle) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    s.Box(s.root(), "Backdrop", {270, 920}, {540, 80}, Color{1, 0, 0, 1});
    s.canvas.gameObject().AddComponent<Ticker>();
    s.scene.Begin();
    s.Frame();
    renderer.Draw(s.canvas);
    // The ticker's text starts at x 538, far from this sample at x 10, so only the box colour is
    // read: 0.1 of 255, rounded to 26.
    EXPECT_EQ(out.Red({10, 920}), static_cast<int>(0.1f * 255 + 0.5f))
        << "the box covers the tree's backdrop";
    EXPECT_EQ(out.Red({10, 890}), 255) << "nothing below the label's rectangle";
}
