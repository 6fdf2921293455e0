#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClipFile.h"
#include "SceneHarness.h"
#include "ShellRun.h"
#include "TestTemp.h"
#include "app/ChildClipService.h"
#include "core/GST.h"
#include "field/Bowl.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/LivePictures.h"
#include "platform/art/Picture.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WebpAnimation.h"
#include "platform/render/Window.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/ClipService.h"
#include "platform/services/SettableClock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIText.h"
#include "services/ClipControl.h"
#include "services/ShareControl.h"
#include "ui/PausePanel.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// A clip service that does what the test says, when it says.
class ScriptedClips : public ClipService {
public:
    bool Start(int score, const std::string& text, bool) override {
        starts.emplace_back(score, text);
        return true;
    }
    bool Remake(bool) override { return false; }
    Status Keep() override {
        ++kept;
        return Status{Status::State::Done, 0, 0, "kept.webp", "CLIP SAVED IN ~/Pictures"};
    }
    void Discard() override { ++discarded; }
    Status Poll() override {
        return std::exchange(next, Status{Status::State::Making, next.framesDone, next.frames, "", ""});
    }
    std::vector<std::pair<int, std::string>> starts;
    Status next{Status::State::Making, 0, 0, "", ""};
    int kept = 0;
    int discarded = 0;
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
// a second press waits for the first, and when it is done its preview plays on top, on real time;
// the built-in player has a look and keeps it, and play goes on under it.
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
    clips.next = ClipService::Status{ClipService::Status::State::Done, 120, 120, path, "", false, 4000};
    h.Frame();
    EXPECT_FALSE(control->making());
    EXPECT_FALSE(control->progress->activeSelf());
    EXPECT_TRUE(control->previewing());
    EXPECT_TRUE(control->preview->activeSelf());
    EXPECT_EQ(h.scene.TopScreen(), control->preview) << "the preview takes the touches and keys";
    EXPECT_EQ(control->sizeLine->text, "540x960, 0.0 MB");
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
    EXPECT_EQ(clips.kept, 0);
    h.clock = SceneStepper::Clock::Real;
    EXPECT_TRUE(h.RunUntil([&] { return !control->previewing(); }, control->keepAfter + 1));
    EXPECT_EQ(clips.kept, 1) << "the built-in player keeps it";
    EXPECT_FALSE(control->preview->activeSelf());
    EXPECT_EQ(h.scene.TopScreen(), nullptr);
    EXPECT_EQ(ShareControl::instance->lastMessage(), "CLIP SAVED IN ~/Pictures");
    EXPECT_FALSE(PausePanel::instance->isUp()) << "the built-in player plays on";
    std::remove(path.c_str());
}

// A player's clip made in play: the match stands still while its preview is up, and CLOSE throws the
// clip away and leaves the pause screen, from which the player resumes.
TEST(ClipControl, APlayersPreviewInPlayPausesTheMatch) {
    SceneHarness h(8, false, 0.8f, nullptr, false);
    ScriptedClips clips;
    LivePictures live(nullptr);
    h.scene.services().clips = &clips;
    h.scene.services().livePictures = &live;
    h.Assemble(SceneOptions{});
    ASSERT_TRUE(h.RunUntil([] { return GST::instance->CurrentState() == GST::GAME_LEVEL; }, 20));
    GST::instance->SetState(GST::GAME_PLAY);
    ASSERT_TRUE(h.RunUntil([] { return Bowl::instance != nullptr && !Bowl::instance->willBowl; }, 20));
    ClipControl* control = ClipControl::instance;
    h.scene.input().PressKey(Key::Clip);
    h.Frame();
    ASSERT_EQ(clips.starts.size(), 1u);
    EXPECT_FALSE(PausePanel::instance->isUp()) << "play goes on while the clip is made";
    const std::string path = (TestTempPath("zintara-clippause") += ".webp").string();
    ASSERT_EQ(WriteClip(path), "");
    clips.next = ClipService::Status{ClipService::Status::State::Done, 120, 120, path, "", false, 4000};
    h.Frame();
    h.Frame();
    ASSERT_TRUE(control->previewing());
    EXPECT_TRUE(PausePanel::instance->isUp());
    const Vector2 at =
        control->preview->FindDescendant("CloseButton")->GetComponent<UIRect>()->ScreenPosition();
    h.scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
    h.scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
    h.Frame();
    EXPECT_FALSE(control->previewing());
    EXPECT_EQ(clips.discarded, 1);
    EXPECT_EQ(clips.kept, 0);
    EXPECT_EQ(ShareControl::instance->lastMessage(), "CLIP NOT SAVED");
    EXPECT_TRUE(PausePanel::instance->isUp()) << "the player resumes from the pause screen";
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

// The clips kept in the folder (the hidden one of clips not kept yet aside).
std::vector<std::filesystem::path> Kept(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> clips;
    std::error_code error;
    for (const auto& e : std::filesystem::directory_iterator(folder, error)) {
        if (e.path().extension() == ".webp") clips.push_back(e.path());
    }
    std::sort(clips.begin(), clips.end());
    return clips;
}

// The whole scene with the window's clip service and this build's game binary making the clips, from
// a run recorded once; each launch is a new scene over the same save.
struct RealClips : ::testing::Test {
    static inline std::filesystem::path dir;
    static inline InputRecording recording;

    static void SetUpTestSuite() {
        dir = TestTempPath("zintara-clipchoice");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string run = (dir / "run.rec").string();
        ASSERT_EQ(RunGameBinary("--headless --autoplay --overs 3 --seed 7 --data-dir " +
                                (dir / "save").string() + " --record " + run)
                      .exitCode,
                  0);
        const InputRecording::Loaded loaded = InputRecording::Load(run);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        recording = loaded.recording;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }

    struct Launch {
        SceneHarness h;
        // The game's art, drawn only for a screenshot; the clip's frames are found in front of it.
        ArtLibrary art;
        LivePictures live{&art};
        Window window;
        std::unique_ptr<UIRenderer> ui;
        SettableClock clock;
        ChildClipService clips;
        ClipControl* control = nullptr;

        Launch(const std::vector<KeyValueStore::Entry>& saved, int minute)
            : h(
                  5, false, 0.8f,
                  [&saved](MemoryKeyValueStore& p) {
                      for (const auto& e : saved) {
                          if (e.isInt) p.SetInt(e.key, e.intValue);
                      }
                  },
                  false),
              clock(*LocalTime::Parse("2026-12-22T19:" + std::to_string(10 + minute) + ":00")),
              clips([] { return recording; }, &clock, (dir / "pictures").string()) {
            clips.binary = ZINTARA_BINARY;
            h.scene.services().clips = &clips;
            h.scene.services().livePictures = &live;
            h.Assemble(SceneOptions{});
            h.Run(1);
            control = ClipControl::instance;
        }
        // Frames as the window runs them, the clip's copy working meanwhile, until done (or 120 s).
        bool FramesUntil(const std::function<bool()>& done) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (!done()) {
                if (std::chrono::steady_clock::now() > until) return false;
                h.Frame();
                clips.AfterFrame();
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
            return true;
        }
        // The screen as the player sees it, clip and all, kept when ZINTARA_SCREENS_SHOT names a folder.
        void Shot(const std::string& name) {
            const char* folder = std::getenv("ZINTARA_SCREENS_SHOT");
            if (folder == nullptr || *folder == '\0') return;
            if (ui == nullptr) {
                RegisterGameArt(art);
                if (!window.OpenOffscreen(540, 960, &live)) return;
                h.scene.services().pictures = window.textures();
                ui = std::make_unique<UIRenderer>(window.sdl(), window.textures());
                UICanvas* canvas = h.scene.FindComponent<UICanvas>();
                window.SetOverlay([this, canvas](ScreenPainter&) {
                    if (canvas != nullptr) ui->Draw(*canvas);
                });
            }
            window.Render(h.scene);
            window.SavePng(std::string(folder) + "/" + name + ".png");
        }
        bool PreviewReady() {
            return FramesUntil([&] { return control->previewing() && !control->making(); });
        }
        void Touch(const char* button) {
            const GameObject* b = control->preview->FindDescendant(button);
            ASSERT_NE(b, nullptr) << button;
            const Vector2 at = b->GetComponent<UIRect>()->ScreenPosition();
            h.scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
            h.scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
            h.Frame();
        }
        void Keys(std::initializer_list<Key> keys) {
            for (const Key k : keys) {
                h.scene.input().PressKey(k);
                h.Frame();
            }
        }
        bool Chosen(const char* button) const {
            const auto* face = control->preview->FindDescendant(button)->GetComponent<UIImage>();
            return face->color == control->chosenColour;
        }
    };
};

// The player picks SMALL in the preview (by touch, then by keys on the next launch): the clip is made
// again at 270x480, the preview plays it, SAVE keeps that one, and the choice is kept in the save so
// the next launch's clip is made small from the start; picking FULL SIZE there saves a 540x960 clip.
// The back key throws a clip away.
TEST_F(RealClips, TheSmallChoiceIsMadeShownSavedAndKeptAcrossALaunch) {
    const std::filesystem::path pictures = dir / "pictures";
    std::vector<KeyValueStore::Entry> saved;
    {
        Launch first(saved, 0);
        EXPECT_FALSE(first.control->smallChosen()) << "full size until the player picks small";
        first.h.scene.input().PressKey(Key::Clip);
        ASSERT_TRUE(first.PreviewReady());
        EXPECT_FALSE(first.control->shownSmall());
        EXPECT_TRUE(first.Chosen("FullButton"));
        EXPECT_NE(first.control->sizeLine->text.find("540x960"), std::string::npos)
            << first.control->sizeLine->text;
        const Picture& shown = first.live.Slot(ClipControl::PICTURE);
        ASSERT_TRUE(first.FramesUntil([&] { return shown.width > 0; }));
        EXPECT_EQ(shown.width, 540);
        const UIRect& picture = *first.control->previewImage->gameObject().GetComponent<UIRect>();
        const Vector2 fullSize = picture.size;
        const Vector2 middle = picture.ScreenBounds().center();
        const UIRect& topBar = *first.control->preview->FindDescendant("Frame")->GetComponent<UIRect>();
        const float frameMargin = topBar.size.x - fullSize.x;
        EXPECT_GT(frameMargin, 0);
        first.Shot("clip-preview-full");

        first.Touch("SmallButton");
        EXPECT_TRUE(first.control->making()) << "the small clip is made from the same run";
        EXPECT_TRUE(first.Chosen("SmallButton"));
        EXPECT_FALSE(first.control->saveButton->interactable()) << "SAVE waits for it";
        ASSERT_TRUE(first.PreviewReady());
        EXPECT_TRUE(first.control->shownSmall());
        EXPECT_NE(first.control->sizeLine->text.find("270x480"), std::string::npos)
            << first.control->sizeLine->text;
        ASSERT_TRUE(first.FramesUntil([&] { return shown.width == 270; }))
            << "the preview plays the small clip";
        EXPECT_EQ(shown.height, 480);
        // Shown at its own size, half the full one's each way, in the middle of the same place.
        EXPECT_NEAR(picture.size.x, fullSize.x / 2, 0.5f);
        EXPECT_NEAR(picture.size.y, fullSize.y / 2, 0.5f);
        EXPECT_NEAR(picture.ScreenBounds().center().x, middle.x, 0.5f);
        EXPECT_NEAR(picture.ScreenBounds().center().y, middle.y, 0.5f);
        EXPECT_NEAR(topBar.size.x - picture.size.x, frameMargin, 0.5f) << "its frame round it";
        first.Shot("clip-preview-small");
        EXPECT_TRUE(Kept(pictures).empty()) << "nothing is saved before SAVE";

        first.Touch("SaveButton");
        EXPECT_FALSE(first.control->previewing());
        EXPECT_EQ(first.h.scene.TopScreen(), nullptr);
        const std::vector<std::filesystem::path> kept = Kept(pictures);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].filename(), "zintara-clip-20261222-191000-0-small.webp");
        EXPECT_EQ(first.control->lastPath(), kept[0].string());
        const ClipFile small = ClipFile::Read(kept[0]);
        EXPECT_EQ(small.width, 270);
        EXPECT_EQ(small.height, 480);
        EXPECT_GE(small.frames, 30);
        EXPECT_NE(ShareControl::instance->lastMessage().find(kept[0].filename().string()), std::string::npos)
            << ShareControl::instance->lastMessage();
        EXPECT_EQ(first.h.prefs.GetInt("ClipSmall", -1), 1);
        saved = first.h.prefs.All();
    }
    {
        Launch second(saved, 1);
        EXPECT_TRUE(second.control->smallChosen()) << "kept across the launch";
        second.h.scene.input().PressKey(Key::Clip);
        ASSERT_TRUE(second.PreviewReady());
        EXPECT_TRUE(second.control->shownSmall()) << "made small from the start";
        EXPECT_TRUE(second.Chosen("SmallButton"));
        const float smallWidth = second.control->previewImage->gameObject().GetComponent<UIRect>()->size.x;
        // By keys: Right rings FULL SIZE first, Enter picks it; then down to SAVE.
        second.Keys({Key::Right, Key::Enter});
        EXPECT_TRUE(second.control->making());
        ASSERT_TRUE(second.PreviewReady());
        EXPECT_FALSE(second.control->shownSmall());
        const UIRect& picture = *second.control->previewImage->gameObject().GetComponent<UIRect>();
        EXPECT_NEAR(picture.size.x, 2 * smallWidth, 0.5f) << "the full clip fills the place again";
        second.Keys({Key::Down, Key::Enter});
        EXPECT_FALSE(second.control->previewing());
        const std::filesystem::path full = pictures / "zintara-clip-20261222-191100-0.webp";
        ASSERT_TRUE(std::filesystem::exists(full));
        const ClipFile f = ClipFile::Read(full);
        EXPECT_EQ(f.width, 540);
        EXPECT_EQ(f.height, 960);
        EXPECT_EQ(second.h.prefs.GetInt("ClipSmall", -1), 0);

        // The back key on the preview: the clip is thrown away, nothing more is kept.
        second.h.scene.input().PressKey(Key::Clip);
        ASSERT_TRUE(second.PreviewReady());
        second.h.scene.input().PressBack();
        second.h.Frame();
        EXPECT_FALSE(second.control->previewing());
        EXPECT_EQ(ShareControl::instance->lastMessage(), "CLIP NOT SAVED");
        EXPECT_EQ(Kept(pictures).size(), 2u);
        EXPECT_FALSE(std::filesystem::exists(pictures / ChildClipService::UNSAVED));
    }
}

}  // namespace
