#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <webp/demux.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShellRun.h"
#include "TestTemp.h"

namespace {

using json = nlohmann::json;

// An animated WebP as a browser would decode it: its size, frames (RGBA, whole canvas each) and
// each frame's start in milliseconds.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::vector<uint8_t>> frames;
    std::vector<int> timestamps;  // each frame's end
    bool ok = false;

    // What the clip shows in the k-th thirtieth of a second (a frame the same as the one before it is
    // kept once, shown longer); null past the end.
    const std::vector<uint8_t>* Shown(int k) const {
        const double at = (k + 0.5) * 1000.0 / 30;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (timestamps[i] > at) return &frames[i];
        }
        return nullptr;
    }
    int shownFrames() const {
        return timestamps.empty() ? 0 : static_cast<int>(std::lround(timestamps.back() * 30.0 / 1000));
    }
};

Decoded Decode(const std::string& path) {
    Decoded d;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) return d;
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (decoder == nullptr) return d;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    d.width = static_cast<int>(info.canvas_width);
    d.height = static_cast<int>(info.canvas_height);
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) break;
        d.frames.emplace_back(pixels, pixels + static_cast<size_t>(d.width) * d.height * 4);
        d.timestamps.push_back(timestamp);
    }
    d.ok = d.frames.size() == info.frame_count;
    WebPAnimDecoderDelete(decoder);
    return d;
}

// A PNG as RGBA bytes; empty when it cannot be read.
std::vector<uint8_t> LoadPng(const std::string& path, int& w, int& h) {
    std::vector<uint8_t> rgba;
    SDL_Surface* png = IMG_Load(path.c_str());
    if (png == nullptr) return rgba;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(png);
    if (s == nullptr) return rgba;
    w = s->w;
    h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        rgba.insert(rgba.end(), row, row + static_cast<size_t>(s->w) * 4);
    }
    SDL_FreeSurface(s);
    return rgba;
}

// The mean difference of the colour channels, 0-255.
double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) sum += std::abs(int(a[i + c]) - int(b[i + c]));
    return sum / (static_cast<double>(a.size()) / 4 * 3);
}

class ClipBinary : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-clip");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // A run of the built-in player, recorded with its clock pinned.
    std::string Record(int seed, int overs) const {
        const std::string file = Path("run" + std::to_string(seed) + ".rec");
        const ShellRun run = RunGameBinary(
            "--headless --autoplay --overs " + std::to_string(overs) + " --seed " + std::to_string(seed) +
            " --clock " + CLOCK + " --data-dir " + Path("save" + std::to_string(seed)) + " --record " + file);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return file;
    }
    // --clip with the environment of a machine without a display; its one line, parsed.
    json Clip(const std::string& args, int* exitCode = nullptr) const {
        const ShellRun run = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + Path("home") +
                                      " XDG_DATA_HOME=" + Path("xdg") + " timeout 120 " + ZINTARA_BINARY +
                                      " --clip " + args + " 2>&1");
        if (exitCode != nullptr) *exitCode = run.exitCode;
        EXPECT_TRUE(exitCode != nullptr || run.exitCode == 0) << run.out;
        const size_t at = run.out.rfind('{');
        return at == std::string::npos ? json(run.out) : json::parse(run.out.substr(at), nullptr, false);
    }
    static constexpr const char* CLOCK = "2026-12-22T15:00:00";
    std::filesystem::path dir;
};

// The same recording gives the same bytes; the frames and their times are those asked for, at full
// and half size; and no save is made.
TEST_F(ClipBinary, AClipHasTheFramesAskedForAndTheSameBytesEachTime) {
    const std::string run = Record(7, 6);
    const struct {
        double from, to;
        bool small;
        int frames;
    } cases[] = {{20, 24, false, 120}, {31.5, 39.5, false, 240}, {20, 25, true, 150}, {40, 40.1, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + (c.small ? " small" : ""));
        const std::string range = " --from " + std::to_string(c.from) + " --to " + std::to_string(c.to) +
                                  (c.small ? " --small" : "");
        const json said = Clip(run + " --out " + Path("a.webp") + range);
        Clip(run + " --out " + Path("b.webp") + range);
        EXPECT_EQ(said.value("frames", 0), c.frames) << said;
        std::ifstream a(Path("a.webp"), std::ios::binary), b(Path("b.webp"), std::ios::binary);
        const std::string bytesA{std::istreambuf_iterator<char>(a), {}},
            bytesB{std::istreambuf_iterator<char>(b), {}};
        EXPECT_GT(bytesA.size(), 1000u);
        EXPECT_TRUE(bytesA == bytesB) << "rendered twice, the clip differs";
        const Decoded d = Decode(Path("a.webp"));
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.width, c.small ? 270 : 540);
        EXPECT_EQ(d.height, c.small ? 480 : 960);
        EXPECT_EQ(d.shownFrames(), c.frames);
        EXPECT_LE(static_cast<int>(d.frames.size()), c.frames);
        EXPECT_EQ(d.timestamps.back(), std::lround((c.to - c.from) * 1000)) << "the clip lasts as asked";
        // Every frame starts on a thirtieth of a second.
        for (const int end : d.timestamps) {
            const double frames = end * 30.0 / 1000;
            EXPECT_NEAR(frames, std::round(frames), 0.02) << end;
        }
        if (c.frames == 240) {
            EXPECT_LE(bytesA.size(), 3u << 20) << "8 s at 540x960 is at most 3 MB";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Path("xdg")));
    EXPECT_FALSE(std::filesystem::exists(Path("home")));
}

// Frame k of a clip from S is the screenshot at S + k/30: that of the built-in player playing in a
// window (drawn offscreen, as there is no display) with the recorded run's seed and clock. The clip
// is made lossless here (a data folder of its own) to compare every pixel.
TEST_F(ClipBinary, AClipFrameIsTheScreenshotOfTheSameGameTime) {
    const std::filesystem::path data = dir / "data";
    std::filesystem::copy(ZINTARA_DATA_DIR, data, std::filesystem::copy_options::recursive);
    {
        std::ifstream in(data / "clip.json");
        json settings = json::parse(in);
        settings["lossless"] = true;
        std::ofstream(data / "clip.json") << settings.dump(2);
    }
    const std::string run = Record(7, 4);
    const double froms[] = {30.0, 50.0};
    std::vector<Decoded> clips;
    for (const double from : froms) {
        const ShellRun made = RunShell("env -u DISPLAY ZINTARA_DATA=" + data.string() + " " + ZINTARA_BINARY +
                                       " --clip " + run + " --out " + Path("c.webp") + " --from " +
                                       std::to_string(from) + " --to " + std::to_string(from + 1) + " 2>&1");
        ASSERT_EQ(made.exitCode, 0) << made.out;
        clips.push_back(Decode(Path("c.webp")));
        ASSERT_TRUE(clips.back().ok);
        ASSERT_EQ(clips.back().shownFrames(), 30);
    }
    for (size_t c = 0; c < clips.size(); ++c) {
        SCOPED_TRACE("clip from " + std::to_string(froms[c]));
        for (const int k : {0, 7, 29}) {
            SCOPED_TRACE("frame " + std::to_string(k));
            char when[32];
            std::snprintf(when, sizeof when, "%.9f", froms[c] + k / 30.0);
            const ShellRun shot =
                RunShell("env -u DISPLAY " + std::string(ZINTARA_BINARY) + " --autoplay --seed 7 --clock " +
                         CLOCK + " --screenshot " + Path("shot.png") + " --at " + when + " 2>&1");
            ASSERT_EQ(shot.exitCode, 0) << shot.out;
            int w = 0, h = 0;
            const std::vector<uint8_t> png = LoadPng(Path("shot.png"), w, h);
            ASSERT_EQ(w, 540);
            ASSERT_EQ(h, 960);
            ASSERT_NE(clips[c].Shown(k), nullptr);
            EXPECT_EQ(MeanDifference(*clips[c].Shown(k), png), 0) << "the clip frame is the screenshot";
            // The same frame of the clip of another moment is not.
            EXPECT_GT(MeanDifference(*clips[1 - c].Shown(k), png), 0.5) << "and another moment is not";
        }
    }
}

// Without a stretch asked for, a clip of a run with sixes lasts 4 to 8 seconds and ends within the
// run; bad requests are refused in one line.
TEST_F(ClipBinary, TheDefaultMomentAndBadRequests) {
    const std::string run = Record(7, 10);
    const json said = Clip(run + " --out " + Path("d.webp"));
    const double length = said.value("to", 0.0) - said.value("from", 0.0);
    EXPECT_GE(length, 4 - 1e-6) << said;
    EXPECT_LE(length, 8 + 1e-6) << said;
    EXPECT_EQ(Decode(Path("d.webp")).frames.size(), static_cast<size_t>(said.value("frames", -1)));

    std::ofstream(Path("bad.rec")) << "zintara-input 3\nseed 1\n";
    const struct {
        std::string args;
        int exitCode;
        const char* mentions;
    } cases[] = {
        {Path("bad.rec") + " --out " + Path("x.webp"), 2, "truncated"},
        {Path("none.rec") + " --out " + Path("x.webp"), 2, "cannot read"},
        {run + " --out " + Path("x.webp") + " --from 10 --to 19", 1, "at most"},
        {run + " --out " + Path("x.webp") + " --from 10 --to 9", 1, "after --from"},
        {run + " --out " + Path("x.webp") + " --from 90000 --to 90004", 1, "ends at"},
        {run + " --out " + Path("no/such/folder/x.webp") + " --from 10 --to 11", 1, "cannot write"},
    };
    for (const auto& c : cases) {
        int exitCode = -1;
        const json line = Clip(c.args, &exitCode);
        EXPECT_EQ(exitCode, c.exitCode) << c.args << ": " << line;
        ASSERT_TRUE(line.is_string()) << line;
        const std::string text = line.get<std::string>();
        EXPECT_NE(text.find(c.mentions), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("x.webp")));
}

}  // namespace
