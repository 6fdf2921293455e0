#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WcagContrast.h"
#include "e2e/RecordedScreensHarness.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Picture.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIText.h"
#include "ui/GameOverGUIControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/art/RegisterGameArt.h"

// Every word of the level screen and of the game-over screen reads against what is behind it at 4.5 : 1 or
// more: the screen is drawn as a player sees it, stands and all, with its words left out, and every pixel
// behind each word's block is measured against the word's colour. Over the crowd that is the scrim's work.
namespace {

constexpr double LEAST_CONTRAST = 4.5;

struct Reading {
    std::string what;
    double worst = 21;
};

class Drawn {
public:
    explicit Drawn(Scene& scene) {
        RegisterGameArt(art_);
        open_ = window_.OpenOffscreen(540, 960, &art_);
        if (!open_) return;
        scene.services().pictures = window_.textures();
        ui_ = std::make_unique<UIRenderer>(window_.sdl(), window_.textures());
        UICanvas* canvas = scene.FindComponent<UICanvas>();
        window_.SetOverlay([this, canvas](ScreenPainter&) {
            if (canvas != nullptr) ui_->Draw(*canvas);
        });
    }
    bool open() const { return open_; }
    Picture Frame(Scene& scene, const std::string& shot) {
        window_.Render(scene);
        Picture p;
        window_.Capture(p);
        if (const char* folder = std::getenv("ZINTARA_SCREENS_SHOT"); folder != nullptr && *folder != '\0')
            window_.SavePng(std::string(folder) + "/" + shot + ".png");
        return p;
    }

private:
    ArtLibrary art_;
    Window window_;
    std::unique_ptr<UIRenderer> ui_;
    bool open_ = false;
};

// The words drawn on the level screen now.
std::vector<UIText*> ShownTexts(GameObject& screen) {
    std::vector<UIText*> texts;
    std::vector<Transform*> todo{&screen.transform};
    while (!todo.empty()) {
        Transform* t = todo.back();
        todo.pop_back();
        GameObject& o = t->gameObject();
        if (!o.activeInHierarchy()) continue;
        if (UIText* text = o.GetComponent<UIText>(); text != nullptr && text->enabled() &&
                                                     !text->text.empty() && text->VisibleAlpha() > 0 &&
                                                     o.GetComponent<UIRect>()->EffectiveOpacity() > 0.5f)
            texts.push_back(text);
        for (Transform* child : t->children()) todo.push_back(child);
    }
    return texts;
}

// The worst contrast of each shown word against the pixels behind its block, drawn without the words.
std::vector<Reading> Measure(Scene& scene, Drawn& drawn, const std::string& shot,
                             GameObject* screen = LevelGUIControl::instance->screen) {
    const std::vector<UIText*> texts = ShownTexts(*screen);
    drawn.Frame(scene, shot);
    for (UIText* t : texts) t->SetEnabled(false);
    const Picture behind = drawn.Frame(scene, shot + "-behind");
    for (UIText* t : texts) t->SetEnabled(true);
    const float height = scene.screenSize().y;
    const float toPixels = behind.width / scene.screenSize().x;
    std::vector<Reading> readings;
    for (const UIText* t : texts) {
        const auto* rect = t->gameObject().GetComponent<UIRect>();
        const ScreenRect bounds = rect->ScreenBounds();
        const Vector2 scale = rect->ScreenScale();
        const Vector2 size = t->MeasuredSize() * scale.y;
        float left = bounds.center().x - size.x / 2;
        if (t->style.align == TextAlign::Left) left = bounds.x;
        if (t->style.align == TextAlign::Right) left = bounds.right() - size.x;
        const float bottom = bounds.center().y - size.y / 2;
        Reading r{t->gameObject().transform.parent()->gameObject().name + "/" + t->gameObject().name + " \"" +
                  t->text + "\""};
        const int x0 = std::max(0, static_cast<int>(left * toPixels));
        const int x1 = std::min(behind.width, static_cast<int>((left + size.x) * toPixels));
        const int y0 = std::max(0, static_cast<int>((height - bottom - size.y) * toPixels));
        const int y1 = std::min(behind.height, static_cast<int>((height - bottom) * toPixels));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Color pixel = Wcag::FromPixel(behind.pixels[static_cast<size_t>(y * behind.width + x)]);
                r.worst = std::min(r.worst, Wcag::Contrast(t->style.color, pixel));
            }
        }
        readings.push_back(r);
    }
    return readings;
}

void ExpectReadable(const std::vector<Reading>& readings, size_t atLeast) {
    EXPECT_GE(readings.size(), atLeast);
    for (const Reading& r : readings) {
        std::printf("  %-50s %.2f : 1\n", r.what.c_str(), r.worst);
        EXPECT_GE(r.worst, LEAST_CONTRAST) << r.what;
    }
}

// The real scene drawn in a window of its own, brought to the level screen with its menu in.
struct OnLevelScreen {
    RecordedScreensHarness h;
    Drawn drawn;
    LevelGUIControl& level;
    // A top score to start from, if any.
    explicit OnLevelScreen(uint64_t seed, int topScore = 0)
        : h(seed, false, nullptr, 0,
            [topScore](RecordedScreensHarness& g) {
                if (topScore > 0) g.prefs.SetInt("highscore", topScore);
            }),
          drawn(h.scene),
          level(*LevelGUIControl::instance) {}
    bool Ready() {
        return drawn.open() &&
               h.RunUntil([&] { return ScreenParts::Shown(level.TapButton) && level.menuIn(); }, 30);
    }
};

// Before the first over (the caption, the level line, NEXT MATCH, the menu and the ticker), the win
// celebration (YOU WON! and the streak) and the next over's level line with the streak bonus flying off.
TEST(LevelScreenContrast, EveryWordReadsAgainstWhatIsBehindIt) {
    for (const uint64_t seed : {21u, 22u, 23u}) {
        SCOPED_TRACE(seed);
        OnLevelScreen on(seed);
        ASSERT_TRUE(on.Ready());
        RecordedScreensHarness& h = on.h;
        Drawn& drawn = on.drawn;
        LevelGUIControl& level = on.level;
        h.Run(1);
        const std::string name = "level-contrast-" + std::to_string(seed);
        std::printf("before the first over, seed %d:\n", static_cast<int>(seed));
        ExpectReadable(Measure(h.scene, drawn, name), 8);

        level.SetState(3);
        h.Run(1.5);
        ASSERT_TRUE(ScreenParts::Shown(level.YouWon));
        std::printf("after a won over:\n");
        ExpectReadable(Measure(h.scene, drawn, name + "-won"), 2);

        level.SetState(2);
        h.Run(0.6);
        ASSERT_TRUE(ScreenParts::Shown(level.Level1));
        ScreenParts::Show(level.BonusPoint, true);
        h.Run(0.1);
        std::printf("the next over:\n");
        ExpectReadable(Measure(h.scene, drawn, name + "-next"), 3);
    }
}

// The game-over screen's words once its result is all in (the match line, the score, the top score,
// the streak), over the crowd the over was lost in.
TEST(GameOverScreenContrast, EveryWordReadsAgainstWhatIsBehindIt) {
    for (const uint64_t seed : {31u, 32u, 33u}) {
        SCOPED_TRACE(seed);
        OnLevelScreen on(seed, 1234);
        ASSERT_TRUE(on.Ready());
        RecordedScreensHarness& h = on.h;
        Drawn& drawn = on.drawn;
        LevelGUIControl& level = on.level;
        h.Press(level.TapButton);
        const GameOverGUIControl& over = *GameOverGUIControl::instance;
        ASSERT_TRUE(h.RunUntil([&] { return ScreenParts::Shown(over.Streak); }, 240)) << "the over was lost";
        h.Run(0.5);
        ASSERT_TRUE(ScreenParts::Shown(&over.TopScore->gameObject()));
        EXPECT_EQ(over.TopScore->text, "TOP 1234");
        std::printf("the game-over screen, seed %d:\n", static_cast<int>(seed));
        ExpectReadable(Measure(h.scene, drawn, "game-over-contrast-" + std::to_string(seed), over.screen), 4);
    }
}

// The top score's band comes and goes with the line (the screen shows and hides the line's own
// object) and keeps to its words as they change, shown or not.
TEST(GameOverScreenContrast, TheTopScoresBandShowsHidesAndFitsWithIt) {
    OnLevelScreen on(34, 7);
    ASSERT_TRUE(on.Ready());
    on.h.Press(on.level.TapButton);
    GameOverGUIControl& over = *GameOverGUIControl::instance;
    ASSERT_TRUE(on.h.RunUntil([&] { return ScreenParts::Shown(over.Streak); }, 240)) << "the over was lost";
    GameObject& line = over.TopScore->gameObject();
    const Transform* parent = line.transform.parent();
    GameObject* band = nullptr;
    for (const Transform* t : parent->children()) {
        if (&t->gameObject() == &line) break;
        band = &t->gameObject();
    }
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->name, "Scrim") << "the band lies just under the line";
    const auto width = [&] { return band->GetComponent<UIRect>()->size.x; };
    const auto words = [&] { return over.TopScore->MeasuredWidth(); };
    EXPECT_TRUE(ScreenParts::Shown(band));
    EXPECT_EQ(over.TopScore->text, "TOP 7");
    const float shortLine = width();
    EXPECT_GT(shortLine, words());

    // A new game over hides the line until its turn comes, and its band with it.
    over.SetState(1);
    on.h.Frame();
    EXPECT_FALSE(ScreenParts::Shown(&line));
    EXPECT_FALSE(ScreenParts::Shown(band));
    // Longer words, shown: the band widens to them; changed while shown, it follows.
    over.TopScore->SetText("TOP 123456");
    line.SetActive(true);
    on.h.Frame();
    EXPECT_TRUE(ScreenParts::Shown(band));
    EXPECT_GT(width(), shortLine);
    EXPECT_GT(width(), words());
    over.TopScore->SetText("TOP 9");
    on.h.Frame();
    EXPECT_LT(width(), shortLine + 1);
    EXPECT_GT(width(), words());
    line.SetActive(false);
    EXPECT_FALSE(ScreenParts::Shown(band));
}

}  // namespace
