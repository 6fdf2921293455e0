#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Screenshots of windows of several sizes, drawn by the game binary as the window shows them.
namespace {

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Shot Load(const std::filesystem::path& path) {
    Shot shot;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return shot;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) return shot;
    shot.width = argb->w;
    shot.height = argb->h;
    shot.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, shot.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_FreeSurface(argb);
    return shot;
}

double Luma(uint32_t p) {
    return 0.299 * ((p >> 16) & 0xff) + 0.587 * ((p >> 8) & 0xff) + 0.114 * (p & 0xff);
}

// How steeply the picture's edges climb: the sum of squared steps between neighbours over the sum of
// the steps. A step edge of height H spread over w pixels gives H / w, so a picture enlarged by
// smoothing, whose every edge is spread over two pixels or more, scores half a sharp one.
double Steepness(const Shot& s) {
    double squares = 0;
    double steps = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x + 1 < s.width; ++x) {
            const double g = std::fabs(Luma(s.At(x + 1, y)) - Luma(s.At(x, y)));
            squares += g * g;
            steps += g;
        }
    }
    return steps > 0 ? squares / steps : 0;
}

// Twice as large each way, smoothed as a renderer enlarges a picture (bilinear, texel centres).
Shot Enlarged(const Shot& s) {
    Shot big;
    big.width = s.width * 2;
    big.height = s.height * 2;
    big.pixels.resize(static_cast<size_t>(big.width) * big.height);
    for (int y = 0; y < big.height; ++y) {
        const double sy = std::clamp((y + 0.5) / 2 - 0.5, 0.0, s.height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, s.height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < big.width; ++x) {
            const double sx = std::clamp((x + 0.5) / 2 - 0.5, 0.0, s.width - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, s.width - 1);
            const double fx = sx - x0;
            uint32_t out = 0xff000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                auto c = [&](int px, int py) { return static_cast<double>((s.At(px, py) >> shift) & 0xff); };
                const double top = c(x0, y0) * (1 - fx) + c(x1, y0) * fx;
                const double bottom = c(x0, y1) * (1 - fx) + c(x1, y1) * fx;
                out |= static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
            }
            big.pixels[static_cast<size_t>(y) * big.width + x] = out;
        }
    }
    return big;
}

class WindowSizes : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TestTempPath("zintara-window-sizes");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The autoplayed game's frame at `at` seconds in a window of that size; `before` goes in front of
    // the command (an environment). Its frames are not paced to the display's: it takes what drawing
    // them takes.
    Shot Screenshot(const std::string& window, int seed, double at, const std::string& before = "") {
        const std::filesystem::path path =
            dir_ / (window + "-" + std::to_string(seed) + "-" + std::to_string(at) + ".png");
        const ShellRun run =
            RunShell(before + "SDL_RENDER_VSYNC=0 " + ZINTARA_BINARY +
                     std::string(" --autoplay --mute --seed ") + std::to_string(seed) + " --screenshot " +
                     path.string() + " --at " + std::to_string(at) + " --window " + window + " --data-dir " +
                     (dir_ / ("save-" + std::to_string(++runs_))).string() + " 2>&1");
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return Load(path);
    }

    std::filesystem::path dir_;
    // Each run starts on a fresh save of its own, as a first launch.
    int runs_ = 0;
};

}  // namespace

TEST_F(WindowSizes, AWindowTwiceTheCanvasIsDrawnAtItsOwnPixelsNotEnlarged) {
    struct Moment {
        int seed;
        double at;
    };
    // The menu, the match with its HUD, a later over.
    for (const Moment m : {Moment{2, 1.0}, Moment{2, 15.0}, Moment{7, 30.0}}) {
        SCOPED_TRACE("seed " + std::to_string(m.seed) + " at " + std::to_string(m.at));
        const Shot small = Screenshot("540x960", m.seed, m.at);
        const Shot big = Screenshot("1080x1920", m.seed, m.at);
        ASSERT_EQ(small.width, 540);
        ASSERT_EQ(small.height, 960);
        ASSERT_EQ(big.width, 1080);
        ASSERT_EQ(big.height, 1920);
        const double enlarged = Steepness(Enlarged(small));
        const double drawn = Steepness(big);
        // Drawn at its own pixels, text and edges climb in about one step where the enlarged
        // picture takes two.
        EXPECT_GT(drawn, enlarged * 1.5) << "drawn " << drawn << ", enlarged " << enlarged;
    }
}

TEST_F(WindowSizes, AWideWindowCentresTheCanvasBetweenStandsNotBlackBars) {
    // 1920x1080 shows the canvas at 1.125 canvas units to the pixel, 608 pixels wide, as a portrait
    // window of 608x1080 does.
    for (const int seed : {2, 9}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Shot wide = Screenshot("1920x1080", seed, 15.0);
        const Shot portrait = Screenshot("608x1080", seed, 15.0);
        ASSERT_EQ(wide.width, 1920);
        ASSERT_EQ(wide.height, 1080);
        ASSERT_EQ(portrait.width, 608);
        ASSERT_EQ(portrait.height, 1080);
        constexpr int LEFT = (1920 - 608) / 2;
        long differing = 0;
        for (int y = 0; y < 1080; ++y) {
            for (int x = 0; x < 608; ++x) differing += wide.At(LEFT + x, y) != portrait.At(x, y) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << "the middle of the wide window is the portrait game, pixel for pixel";

        long black = 0;
        long unlike = 0;
        double luma = 0;
        for (int y = 0; y < 1080; ++y) {
            for (int x = 0; x < LEFT; ++x) {
                const uint32_t left = wide.At(x, y);
                const uint32_t right = wide.At(LEFT + 608 + x, y);
                black += (left & 0xffffffu) == 0 ? 1 : 0;
                unlike += left != right ? 1 : 0;
                luma += Luma(left);
            }
        }
        const double margin = static_cast<double>(LEFT) * 1080;
        EXPECT_LT(black, margin * 0.01) << "the margins are not black bars";
        EXPECT_GT(luma / margin, 12.0) << "the stands show through their veil";
        EXPECT_LT(luma / margin, 110.0) << "and stay darker than the game";
        EXPECT_EQ(unlike, 0) << "both sides show the same stands";
        // A pattern, not a flat colour.
        double spread = 0;
        for (int x = 0; x < LEFT; ++x) spread += std::fabs(Luma(wide.At(x, 540)) - luma / margin);
        EXPECT_GT(spread / LEFT, 3.0);
    }
}

TEST_F(WindowSizes, AScreenshotWithoutADisplayIsTheFrameARealWindowShows) {
    if (SDL_getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    for (const std::string window : {"960x540", "1080x1920"}) {
        SCOPED_TRACE(window);
        const Shot real = Screenshot(window, 4, 12.0);
        const Shot drawn = Screenshot(window, 4, 12.0, noDisplay);
        ASSERT_EQ(real.width, drawn.width);
        ASSERT_EQ(real.height, drawn.height);
        ASSERT_FALSE(real.pixels.empty());
        long differing = 0;
        for (size_t i = 0; i < real.pixels.size(); ++i)
            differing += real.pixels[i] != drawn.pixels[i] ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}
