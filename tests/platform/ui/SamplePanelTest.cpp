/*
 * Draws a small win panel off screen and samples single pixels to check that the button, the ball,
 * the title and the button's shadow show clearly. BallPicture paints the one image in memory, the
 * texture cache gets it by name, and the renderer draws the canvas through that cache. The scene
 * is begun and stepped one frame before the draw, and the sample points are taken from the panel's
 * centre and the button's screen position, with y growing upward.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "UITestScene.h"
#include "platform/art/Picture.h"
#include "platform/art/PictureSource.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UIRenderer.h"

namespace {

// One picture, a cricket ball, drawn here so the panel has an image to show.
class BallPicture : public PictureSource {
public:
    BallPicture() {
        ball_.width = ball_.height = 128;
        ball_.pixels.resize(128 * 128);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const float dx = x + 0.5f - 64, dy = y + 0.5f - 64;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Cover is full up to 59 pixels from the centre and zero from 60 on, so the rim is
                // a one-pixel ramp: d = 59.5 gives 0.5 and an alpha byte of 128.
                const float cover = std::fmin(std::fmax(60 - d, 0.0f), 1.0f);
                // The seam is a parabola about 5 pixels wide: centred on dx = 0 at dy = 0, and on
                // dx = -15 at dy = 60 or -60.
                const bool seam = std::fabs(dx + 0.25f * dy * dy / 60) < 2.5f;
                const uint32_t rgb = seam ? 0xF3E6C8 : 0xB3161B;
                ball_.pixels[static_cast<size_t>(y * 128 + x)] =
                    (static_cast<uint32_t>(std::lround(cover * 255)) << 24) | rgb;
            }
        }
    }
    // The pointer is to a member, so it is good only while this object lives.
    const Picture* Find(std::string_view name) override { return name == "ball" ? &ball_ : nullptr; }
    std::vector<std::string> List(std::string_view) override { return {}; }
    void Unload(std::string_view) override {}

private:
    Picture ball_;
};

}  // namespace

// The house look on a phone-shaped screen. Set ZINTARA_UI_SHOT to a file name to keep the picture.
TEST(SamplePanel, TitleButtonAndImageShowClearly) {
    UITestScene s;
    Offscreen out;
    BallPicture art;
    TextureCache pictures(out.renderer, &art);
    UIRenderer renderer(out.renderer, &pictures);

    UIImage& backdrop = s.Box(s.root(), "Field", {270, 480}, {540, 960}, Color::FromHex("#2e7d32"));
    backdrop.raycastTarget = false;
    UIImage& panel = s.ui.Panel(s.root(), "Panel", {0, 0});
    Part<UIRect>(panel)->PlaceByFraction(0.5f, 0.5f);
    Part<UIRect>(panel)->SetSizeByFraction(0.85f, 0.5f);
    UIText& title = s.ui.Title(panel.transform(), "Title", "YOU WON!", {400, 60});
    Part<UIRect>(title)->SetLocalPosition({0, 170});
    TextStyle body;
    body.fontSize = s.ui.style().bodyFontSize;
    body.maxWidth = 380;
    body.shadow = true;
    UIText& words =
        s.ui.Text(panel.transform(), "Body",
                  "Win streak 3: the next over is faster and the fielders are stars.", body, {400, 100});
    Part<UIRect>(words)->SetLocalPosition({0, 90});
    UIImage& ball = s.ui.Image(panel.transform(), "Ball", "ball", {110, 110});
    ball.preserveAspect = true;
    Part<UIRect>(ball)->SetLocalPosition({0, -30});
    UIButton& play = s.ui.Button(panel.transform(), "Play", "TAP TO PLAY", {320, 84});
    Part<UIRect>(play)->SetLocalPosition({0, -170});
    s.scene.Begin();
    s.Frame();

    SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
    SDL_RenderClear(out.renderer);
    renderer.Draw(s.canvas);
    if (const char* shot = std::getenv("ZINTARA_UI_SHOT")) IMG_SavePNG(out.surface, shot);

    const Vector2 centre{270, 480};
    const Vector2 buttonCentre = Part<UIRect>(play)->ScreenPosition();
    // The button's face between its label's letters, and its rounded corner showing the panel.
    const Vector2 faceLeft{buttonCentre.x - 150, buttonCentre.y};
    EXPECT_EQ(out.Red(faceLeft), 0xF5) << "the button's orange face";
    // The button is 320 by 84, so this is one pixel in from its left and top edges, where a square
    // corner would be orange.
    const Vector2 corner{buttonCentre.x - 159, buttonCentre.y + 41};
    EXPECT_LT(out.Red(corner), 0x80) << "a rounded corner, not a square one";
    // 25 pixels left of the ball's centre is about 29 in the picture's own 128-pixel scale, well
    // clear of the seam.
    EXPECT_EQ(out.Red(centre + Vector2{-25, -30}), 0xB3) << "the ball's red, beside its seam";
    // The title: white letters over the dark panel somewhere along its line.
    int white = 0;
    for (float x = 120; x < 420; x += 1) white += out.Red({x, centre.y + 170}) > 0xF0 ? 1 : 0;
    EXPECT_GT(white, 20);
    // The shadow darkens the panel just under the button.
    const Vector2 belowButton{buttonCentre.x, buttonCentre.y - 46};
    // 25 pixels left of the button's edge at the same height, still on the panel, which spans x
    // 40.5 to 499.5.
    const Vector2 panelAway{buttonCentre.x - 185, buttonCentre.y - 46};
    EXPECT_LT(out.Red(belowButton) + out.Green(belowButton), out.Red(panelAway) + out.Green(panelAway));
}
