/*
 * Checks a window's texture cache against an art library: when a picture is uploaded, kept,
 * uploaded again, freed or refused. The first three tests edit pictures in the harness's art and
 * judge by a pixel read back from the painted frame, by the pointer the cache returns or by its
 * count of textures. The last two register a painter that counts its calls, so a picture made once
 * too often shows as a higher count.
 */
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "platform/art/ArtLibrary.h"
#include "platform/render/ScreenPainter.h"
#include "platform/render/TextureCache.h"

namespace {

// Paints a named picture over the whole output and returns the middle pixel.
uint32_t PaintAndRead(OffscreenWorld& w, const std::string& name) {
    ScreenPainter& painter = *w.window.painter();
    // Black goes down first, so a picture that fails to draw reads as 0 and not as what the call
    // before left there.
    painter.FillRect(0, 0, OffscreenWorld::W, OffscreenWorld::H, Color::Black());
    painter.DrawPicture(name, 0, 0, OffscreenWorld::W, OffscreenWorld::H, Color::White());
    w.window.Capture(w.frame);
    // The mask drops the alpha: opaque red, 0xffff0000, is compared as 0xff0000.
    return w.At(OffscreenWorld::W / 2, OffscreenWorld::H / 2) & 0xffffff;
}

}  // namespace

TEST(TextureCache, ANewPictureVersionIsUploadedAgainAndTheSameVersionIsNot) {
    OffscreenWorld w({0, 0, 0}, {0, 0, 0});
    Picture& p = w.art.Solid("Logo", 4, 4, 0xffff0000u);
    EXPECT_EQ(PaintAndRead(w, "Logo"), 0xff0000u);

    // The pixels change in place, 4 x 4 = 16 of them, while the version stays as it was, so red
    // must still show.
    p.pixels.assign(16, 0xff00ff00u);
    EXPECT_EQ(PaintAndRead(w, "Logo"), 0xff0000u) << "unchanged version: the texture is kept";
    ++p.version;
    EXPECT_EQ(PaintAndRead(w, "Logo"), 0x00ff00u) << "a new version is seen at once";

    // A picture remade at another size with the same version number is not mistaken for the old one.
    p.width = 2;
    // The version has not moved since it was raised above, so only the new size, 2 x 2, can tell
    // the cache that its texture is stale.
    p.height = 2;
    p.pixels.assign(4, 0xff0000ffu);
    EXPECT_EQ(PaintAndRead(w, "Logo"), 0x0000ffu);
}

TEST(TextureCache, UnloadingAFolderFreesItsTexturesOnlyAndTellsTheArt) {
    OffscreenWorld w({0, 0, 0}, {0, 0, 0});
    w.art.Solid("Teams/sheetIN1/Batsman_Front", 2, 2, 0xffffffffu);
    w.art.Solid("Teams/sheetIN1/Bowler_Pose1", 2, 2, 0xffffffffu);
    // This name begins with the text "Teams/sheetIN1" too, so matching a bare prefix would free
    // three textures and leave 0 instead of 1.
    w.art.Solid("Teams/sheetIN10/Batsman_Front", 2, 2, 0xffffffffu);
    TextureCache& cache = *w.window.textures();
    for (const auto& [name, p] : w.art.pictures) ASSERT_NE(cache.Texture(name), nullptr) << name;
    EXPECT_EQ(cache.textureCount(), 3);

    cache.Unload("Teams/sheetIN1");
    EXPECT_EQ(cache.textureCount(), 1) << "the sheet's two go; the sheet whose name only starts alike stays";
    ASSERT_EQ(w.art.unloaded.size(), 1u);
    EXPECT_EQ(w.art.unloaded[0], "Teams/sheetIN1");
    EXPECT_NE(cache.Texture("Teams/sheetIN1/Batsman_Front"), nullptr) << "made again when next asked for";
}

TEST(TextureCache, UnknownAndBrokenPicturesGiveNoTexture) {
    OffscreenWorld w({0, 0, 0}, {0, 0, 0});
    TextureCache& cache = *w.window.textures();
    EXPECT_EQ(cache.Texture("nothing"), nullptr);
    EXPECT_EQ(cache.Texture(""), nullptr);
    Picture& shortOfPixels = w.art.Solid("Broken", 8, 8, 0xffffffffu);
    // 8 x 8 needs 64 pixels and only 10 remain, so an upload trusting the width and height would
    // run off the end of the vector.
    shortOfPixels.pixels.resize(10);
    EXPECT_EQ(cache.Texture("Broken"), nullptr) << "never read past the pixels it has";
    w.art.Solid("Empty", 0, 0, 0);
    EXPECT_EQ(cache.Texture("Empty"), nullptr);
    EXPECT_FALSE(w.window.painter()->DrawPicture("nothing", 0, 0, 10, 10, Color::White()));
}

namespace {

// Paints every frame it is asked for as one solid colour, counting the paintings.
class SolidPainter : public FolderPainter {
public:
    // Mutable because Paint is const and still has to count.
    mutable int painted = 0;
    std::vector<std::string> Frames(std::string_view) const override { return {"A", "B", "C"}; }
    bool Paint(std::string_view, std::string_view, Picture& out) const override {
        ++painted;
        out.width = 4;
        out.height = 4;
        out.pixels.assign(16, 0xffff0000u);
        return true;
    }
};

}  // namespace

TEST(TextureCache, AnUploadedPictureIsHeldOnceAndAnotherRendererStillGetsIt) {
    auto painter = std::make_shared<SolidPainter>();
    // Declared before the windows that are given its address, so it is destroyed after them.
    ArtLibrary art;
    art.Register("Cards", painter);
    Window first;
    Window second;
    ASSERT_TRUE(first.OpenOffscreen(64, 64, &art));
    ASSERT_TRUE(second.OpenOffscreen(64, 64, &art));
    ASSERT_NE(first.textures()->Texture("Cards/A"), nullptr);
    EXPECT_TRUE(art.Find("Cards/A")->pixels.empty()) << "the texture holds the pixels; the art's copy went";
    EXPECT_EQ(art.Find("Cards/A")->width, 4);
    // The art's pixels went with the first upload, so the second window's needs a second painting,
    // which makes the count 2.
    ASSERT_NE(second.textures()->Texture("Cards/A"), nullptr) << "painted again for a renderer that lacks it";
    EXPECT_EQ(painter->painted, 2);
    ASSERT_NE(first.textures()->Texture("Cards/A"), nullptr);
    EXPECT_EQ(painter->painted, 2) << "a texture already made is not made again";
}

TEST(TextureCache, PicturesWantedSoonAreMadeALittleAtATime) {
    auto painter = std::make_shared<SolidPainter>();
    ArtLibrary art;
    art.Register("Cards", painter);
    Window window;
    ASSERT_TRUE(window.OpenOffscreen(64, 64, &art));
    TextureCache& cache = *window.textures();
    for (const std::string& name : cache.List("Cards")) cache.WantSoon(name);
    EXPECT_EQ(painter->painted, 0) << "wanting paints nothing yet";
    EXPECT_EQ(cache.wantedCount(), 3u);
    // A budget of zero still makes one picture, so repeated calls get through the list: of three
    // wanted, two are left for the call with 10.
    cache.PaintWanted(0);
    EXPECT_EQ(painter->painted, 1) << "with no time to spare, one a call";
    EXPECT_EQ(cache.textureCount(), 1);
    cache.PaintWanted(10);
    EXPECT_EQ(painter->painted, 3);
    EXPECT_EQ(cache.wantedCount(), 0u);
    ASSERT_NE(cache.Texture("Cards/B"), nullptr);
    EXPECT_EQ(painter->painted, 3) << "the screen that shows it finds it made";
    // Nothing is wanted any more, so time to spare paints nothing and the count stays at 3.
    cache.PaintWanted(10);
    EXPECT_EQ(painter->painted, 3);
}
