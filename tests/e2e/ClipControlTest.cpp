#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SceneHarness.h"
#include "TestTemp.h"
#include "platform/art/LivePictures.h"
#include "platform/art/Picture.h"
#include "platform/render/WebpAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/ClipService.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "services/ClipControl.h"
#include "services/ShareControl.h"

namespace {

// A clip service that does what the test says, when it says.
class ScriptedClips : public ClipService {
public:
    bool Start(int score, const std::string& text) override {
        starts.emplace_back(score, text);
        return true;
    }
    Status Poll() override {
        return std::exchange(next, Status{Status::State::Making, next.framesDone, next.frames, "", ""});
    }
    std::vector<std::pair<int, std::string>> starts;
    Status next{Status::State::Making, 0, 0, "", ""};
};

// Colours the same but for the clip's compression.
bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu);
        if (d > 12 || d < -12) return false;
    }
    return true;
}

// A tiny two-frame animation to preview.
std::string WriteClip(const std::string& path) {
    WebpAnimation::Settings s;
    s.width = 54;
    s.height = 96;
    WebpAnimation a(s);
    Picture p;
    p.width = 54;
    p.height = 96;
    p.pixels.assign(54 * 96, 0xff2080c0u);
    a.Add(p, 0);
    p.pixels.assign(54 * 96, 0xffc08020u);
    a.Add(p, 500);
    return WebpAnimation::WriteFile(a.Finish(1000), path);
}

// In play the clip key starts a clip of the run with its score and text; a bar shows how far it got,
// a second press waits for the first, and when it is done the notice says where it went and its
// preview plays for a while, on real time (the match may stand still).
TEST(ClipControl, TheClipKeyMakesAClipWithABarThenAPreview) {
    SceneHarness h(5, true, 0.8f, nullptr, false);
    ScriptedClips clips;
    LivePictures live(nullptr);
    h.scene.services().clips = &clips;
    h.scene.services().livePictures = &live;
    SceneOptions options;
    options.autoplay = true;
    h.Assemble(options);
    // Some play first: the key works in play.
    h.RunUntil([] { return false; }, 20);
    ClipControl* control = ClipControl::instance;
    ASSERT_NE(control, nullptr);
    h.scene.input().PressKey(Key::Clip);
    h.Frame();
    ASSERT_EQ(clips.starts.size(), 1u);
    EXPECT_NE(clips.starts[0].second.find("I just scored"), std::string::npos) << clips.starts[0].second;
    EXPECT_TRUE(control->making());
    EXPECT_TRUE(control->progress->activeSelf());

    clips.next = ClipService::Status{ClipService::Status::State::Making, 30, 120, "", ""};
    h.Frame();
    const float quarter = control->fillBox[2] * 0.25f * h.scene.screenSize().x;
    EXPECT_NEAR(control->progressFill->GetComponent<UIRect>()->size.x, quarter, 0.5f) << "a quarter done";

    h.scene.input().PressKey(Key::Clip);
    h.Frame();
    EXPECT_EQ(clips.starts.size(), 1u) << "one clip at a time";
    EXPECT_EQ(ShareControl::instance->lastMessage(), "A CLIP IS BEING MADE");

    const std::string path = (TestTempPath("zintara-clipcontrol") += ".webp").string();
    ASSERT_EQ(WriteClip(path), "");
    clips.next =
        ClipService::Status{ClipService::Status::State::Done, 120, 120, path, "CLIP SAVED IN ~/Pictures"};
    h.Frame();
    EXPECT_FALSE(control->making());
    EXPECT_FALSE(control->progress->activeSelf());
    EXPECT_EQ(ShareControl::instance->lastMessage(), "CLIP SAVED IN ~/Pictures");
    EXPECT_TRUE(control->previewing());
    EXPECT_TRUE(control->preview->activeSelf());
    const Picture& shown = live.Slot(ClipControl::PICTURE);
    // Decoded away from the frame loop: frames go on while it comes (a frame here takes no time, so
    // each waits a little for the decoder).
    const auto stepUntil = [&](const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            h.Frame();
        }
    };
    stepUntil([&] { return shown.width == 54; }, 500);
    EXPECT_EQ(shown.width, 54);
    ASSERT_FALSE(shown.pixels.empty());
    EXPECT_TRUE(Near(shown.pixels[0], 0xff2080c0u))
        << std::hex << shown.pixels[0] << ": the clip's first frame";
    stepUntil([&] { return !Near(shown.pixels[0], 0xff2080c0u); }, 500);
    EXPECT_TRUE(Near(shown.pixels[0], 0xffc08020u)) << std::hex << shown.pixels[0] << ": then its second";
    h.clock = SceneStepper::Clock::Real;
    h.RunUntil([&] { return !control->previewing(); }, control->previewTime + 1);
    EXPECT_FALSE(control->preview->activeSelf()) << "the preview closes by itself";
    std::remove(path.c_str());
}

TEST(ClipControl, WithoutAClipServiceTheKeySaysSo) {
    SceneHarness h(5);
    h.scene.input().PressKey(Key::Clip);
    h.Frame();
    ASSERT_NE(ShareControl::instance, nullptr);
    EXPECT_EQ(ShareControl::instance->lastMessage(), "NO CLIPS HERE");
    EXPECT_FALSE(ClipControl::instance->making());
}

}  // namespace
