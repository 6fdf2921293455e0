#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "LaunchHarness.h"
#include "RecordedScreensHarness.h"
#include "app/FrameKeeper.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Picture.h"
#include "platform/render/DrawnState.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRenderer.h"
#include "ui/GameOverGUIControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// One picture of the game drawn as the window draws it, keeping its frame while nothing changed and
// drawing only the changed areas when it can, beside another drawn whole every frame: after every
// frame the two must be the same, pixel for pixel.
class KeptBesideWhole {
public:
    KeptBesideWhole() {
        RegisterGameArt(keptArt_);
        RegisterGameArt(wholeArt_);
        ok_ = kept_.OpenOffscreen(540, 960, &keptArt_) && whole_.OpenOffscreen(540, 960, &wholeArt_);
        if (!ok_) return;
        keptUi_ = std::make_unique<UIRenderer>(kept_.sdl(), kept_.textures());
        wholeUi_ = std::make_unique<UIRenderer>(whole_.sdl(), whole_.textures());
    }
    bool ok() const { return ok_; }
    TextureCache* pictures() const { return kept_.textures(); }

    struct Counts {
        int kept = 0;
        int areas = 0;
        int whole = 0;
        int differing = 0;
        std::string first;
    };

    // Draws the scene's frame both ways and compares them.
    void Draw(Scene& scene) {
        UICanvas* canvas = scene.FindComponent<UICanvas>();
        if (canvas == nullptr) return;
        kept_.SetOverlay([&](ScreenPainter&) { keptUi_->Draw(*canvas); });
        whole_.SetOverlay([&](ScreenPainter&) { wholeUi_->Draw(*canvas); });
        DrawnState world;
        kept_.world()->AddDrawnState(scene, world);
        DrawnState ui;
        keptUi_->AddDrawnState(*canvas, ui);
        DrawnParts::Areas changed;
        FrameKeeper::Frame frame;
        frame.world = world.value();
        frame.interface = ui.value();
        frame.changed = keptUi_->ChangedAreas(changed) ? &changed : nullptr;
        frame.canvas = kept_.canvasSize();
        frame.now = scene.time().unscaledTime;
        FrameKeeper::Areas areas;
        const FrameKeeper::Drawing drawing = keeper_.Next(frame, areas);
        const char* how = "kept";
        if (drawing == FrameKeeper::Drawing::Whole) {
            kept_.Render(scene);
            ++counts.whole;
            how = "whole";
        } else if (drawing == FrameKeeper::Drawing::Areas) {
            kept_.RenderAreas(scene, areas.rects, areas.count);
            ++counts.areas;
            how = "in areas";
        } else {
            ++counts.kept;
        }
        whole_.Render(scene);
        Picture a;
        Picture b;
        ASSERT_TRUE(kept_.Capture(a) && whole_.Capture(b));
        int differ = 0;
        size_t firstAt = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            if (a.pixels[i] == b.pixels[i]) continue;
            if (differ++ == 0) firstAt = i;
        }
        if (differ > 0 && counts.differing++ == 0) {
            counts.first = std::string("frame ") + std::to_string(scene.time().frameCount) + " drawn " + how +
                           ": " + std::to_string(differ) + " pixels differ, first at x " +
                           std::to_string(firstAt % 540) + " y " + std::to_string(firstAt / 540);
        }
    }

    Counts counts;

private:
    ArtLibrary keptArt_;
    ArtLibrary wholeArt_;
    Window kept_;
    Window whole_;
    std::unique_ptr<UIRenderer> keptUi_;
    std::unique_ptr<UIRenderer> wholeUi_;
    // Never stale by the clock: every whole frame here is one a change asked for.
    FrameKeeper keeper_{1e9, 0.5f};
    bool ok_ = false;
};

// Steps the harness for `seconds` of frames, drawing each both ways.
void Watch(SceneStepper& h, Scene& scene, KeptBesideWhole& pair, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * FRAME_RATE); ++i) {
        h.Frame();
        pair.Draw(scene);
    }
}

// The level screen of a player's first launch, LEARN TO PLAY? over it: its ticker and its bobbing
// trophy are drawn in their own areas, the rest of the frame kept, and the picture is the whole
// frame's. Answered, the question goes and the frame is drawn whole again.
TEST(StillScreenDrawing, TheFirstLevelScreenIsDrawnInAreasAsTheWholeFrameWouldBe) {
    KeptBesideWhole pair;
    ASSERT_TRUE(pair.ok());
    DesktopApp app;
    Launch h(app, 21, [&](MemoryKeyValueStore&) {});
    h.scene.services().pictures = pair.pictures();
    ASSERT_TRUE(h.ToLevelScreen());
    ASSERT_TRUE(h.Asked("LEARN TO PLAY?"));
    Watch(h, h.scene, pair, 3);
    const KeptBesideWhole::Counts still = pair.counts;
    EXPECT_EQ(still.differing, 0) << still.first;
    EXPECT_GT(still.areas, still.whole * 4) << "the still screen was drawn whole " << still.whole << " times";
    // The answer: the panel goes, the menu comes in, TAP TO PLAY.
    h.ask().Answer(false);
    Watch(h, h.scene, pair, 4);
    EXPECT_EQ(pair.counts.differing, 0) << pair.counts.first;
    EXPECT_GT(pair.counts.whole, still.whole) << "the panel's going was drawn whole";
}

// Through a game the built-in player loses and onto the game-over screen: play is drawn whole, the
// screens between are kept or drawn in parts, and every frame matches the whole frame.
TEST(StillScreenDrawing, AGameAndItsGameOverMenuAreNeverShownStale) {
    KeptBesideWhole pair;
    ASSERT_TRUE(pair.ok());
    RecordedScreensHarness h(5, true, nullptr, 0, [&](RecordedScreensHarness& r) {
        r.scene.services().pictures = pair.pictures();
    });
    bool over = false;
    for (int i = 0; i < 120 * FRAME_RATE && !over; ++i) {
        h.Frame();
        pair.Draw(h.scene);
        over = GameOverGUIControl::instance != nullptr &&
               RecordedScreensHarness::Shown(GameOverGUIControl::instance->screen);
    }
    ASSERT_TRUE(over) << "the game never ended";
    Watch(h, h.scene, pair, 3);
    EXPECT_EQ(pair.counts.differing, 0) << pair.counts.first;
    EXPECT_GT(pair.counts.whole, 0);
    EXPECT_GT(pair.counts.kept + pair.counts.areas, 0) << "no frame was ever kept";
}

}  // namespace
