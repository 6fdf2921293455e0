#include <gtest/gtest.h>

#include <SDL.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShellRun.h"
#include "TestTemp.h"
#include "app/App.h"
#include "app/PlaybackScreen.h"
#include "levels/TeamHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "ui/GUIControl.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LevelGUIControl.h"

namespace {

// What the save holds that watching a run must leave alone: the leaderboard's rows and the coins.
struct SaveSeen {
    std::vector<std::string> rows;
    long long coins = -1;
    bool operator==(const SaveSeen&) const = default;
};

SaveSeen ReadSave(const std::filesystem::path& save) {
    SaveSeen seen;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((save / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(
                db, "SELECT id || ' ' || board || ' ' || value || ' ' || played FROM leaderboard ORDER BY id",
                -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW)
                seen.rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        }
        sqlite3_finalize(select);
        if (sqlite3_prepare_v2(db, "SELECT balance FROM balances WHERE item_id = 'gold_coin'", -1, &select,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW)
            seen.coins = sqlite3_column_int64(select, 0);
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return seen;
}

// A left click where the player sees an element of the scene.
void ClickOn(const GameObject* o, const Scene& scene) {
    const Vector2 p = o->GetComponent<UIRect>()->ScreenPosition();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(scene.screenSize().y - p.y);
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// What the level screen says of the over to come.
struct LevelSeen {
    std::string caption;
    TeamID fielding = TeamID::India;
    bool operator==(const LevelSeen&) const = default;
};

bool OnLevelScreen() {
    return LevelGUIControl::instance != nullptr && ScreenParts::Shown(LevelGUIControl::instance->TapButton);
}

LevelSeen LevelNow() {
    return {ScreenParts::Text(LevelGUIControl::instance->vs), TeamHandler::instance->currentFieldingTeam};
}

bool TitleCardUp() {
    const GUIControl* gui = GUIControl::instance;
    return gui != nullptr && (ScreenParts::Shown(gui->IntroQuad) || ScreenParts::Shown(gui->SplashScreen));
}

}  // namespace

// The whole way in one window, as a player goes it: the game's level screen, the leaderboard, the ▶ of
// a kept game, its playback, BACK; the game comes back on the leaderboard over the level screen it
// left (same match and opponent), without its intro or title card again, and the save holds what it
// held before (the same leaderboard rows, none added, the same coins).
TEST(PlaybackRoundTrip, BackFromAKeptRunLandsOnTheLeaderboardOverTheSameLevelScreen) {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    const std::filesystem::path dir = TestTempPath("zintara-roundtrip");
    std::filesystem::remove_all(dir);
    const std::filesystem::path save = dir / "save";
    // A short game of the built-in player (drawn offscreen) enters the leaderboard and keeps its run.
    const ShellRun played =
        RunShell("env -u DISPLAY timeout 300 " + std::string(ZINTARA_BINARY) +
                 " --autoplay --autoplay-skill 0.3 --seed 3 --clock 2026-12-22T15:00:00 "
                 "--data-dir " +
                 save.string() + " --screenshot " + (dir / "shot.png").string() + " --at 90 2>&1");
    ASSERT_EQ(played.exitCode, 0) << played.out;
    const SaveSeen before = ReadSave(save);
    ASSERT_FALSE(before.rows.empty()) << "the game reached the leaderboard";
    ASSERT_GE(before.coins, 0);

    enum class Step { ToLevel, OnBoard, Watching, Back, Done };
    Step step = Step::ToLevel;
    bool titleBefore = false;
    LevelSeen left;
    long long playbackFrames = 0;
    long long firstFrame = -1;
    long long lastFrame = -1;
    long long skipped = 0;
    int framesBack = 0;
    int titleAfter = 0;
    int boardClosedAfter = 0;
    bool levelAfterSeen = false;
    LevelSeen after;
    int waited = 0;
    AppWatch watch;
    watch.gameFrame = [&](Scene& scene) {
        ++waited;
        switch (step) {
            case Step::ToLevel:
                titleBefore = titleBefore || TitleCardUp();
                // A moment on the still level screen, then its leaderboard button.
                if (OnLevelScreen() && ++framesBack > 30) {
                    left = LevelNow();
                    ClickOn(LevelGUIControl::instance->LeaderButton, scene);
                    step = Step::OnBoard;
                    framesBack = 0;
                }
                break;
            case Step::OnBoard: {
                auto* board = scene.FindComponent<LeaderboardPanel>();
                if (board == nullptr || !board->shown() || ++framesBack < 20) break;
                // The ▶ of the first kept game.
                for (GameObject* date : board->dateTexts) {
                    if (ScreenParts::Shown(date) && ScreenParts::Text(date).rfind("\u25B6", 0) == 0) {
                        ClickOn(date, scene);
                        step = Step::Watching;
                        break;
                    }
                }
                break;
            }
            case Step::Back: {
                ++framesBack;
                if (TitleCardUp()) ++titleAfter;
                auto* board = scene.FindComponent<LeaderboardPanel>();
                if (board == nullptr || !board->shown()) ++boardClosedAfter;
                if (!levelAfterSeen && OnLevelScreen()) {
                    levelAfterSeen = true;
                    after = LevelNow();
                }
                // Long enough for an intro, had it played again.
                if (framesBack >= 6 * 60) {
                    step = Step::Done;
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    SDL_PushEvent(&quit);
                }
                break;
            }
            default:
                break;
        }
        // Stuck somewhere: the window closes and the checks below say where.
        if (waited > 60 * 60 && step != Step::Done) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    watch.playbackFrame = [&](PlaybackScreen& playback) {
        if (step != Step::Watching) return;
        ++playbackFrames;
        if (firstFrame < 0) firstFrame = playback.player().frame();
        lastFrame = playback.player().frame();
        skipped = playback.skipped();
        if (playbackFrames == 90) PushKey(SDLK_ESCAPE);
        if (playback.back()) {
            step = Step::Back;
            framesBack = 0;
        }
    };
    const std::string dataDir = save.string();
    std::vector<std::string> args = {"zintara", "--data-dir",          dataDir,  "--seed",    "11",
                                     "--clock", "2026-12-22T16:00:00", "--mute", "--seconds", "120"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(RunApp(static_cast<int>(args.size()), argv.data(), watch), 0);

    EXPECT_TRUE(titleBefore) << "the launch shows the title card";
    ASSERT_FALSE(left.caption.empty()) << "the level screen came";
    ASSERT_NE(step, Step::ToLevel) << "the leaderboard opened";
    ASSERT_NE(step, Step::OnBoard) << "a kept game's ▶ was pressed";
    EXPECT_GE(playbackFrames, 90) << "the playback was shown";
    EXPECT_GE(lastFrame - firstFrame, 80) << "and played on, frame by frame";
    EXPECT_GT(skipped, 0) << "from its first game";
    ASSERT_EQ(step, Step::Done) << "BACK came back to the game";
    EXPECT_EQ(titleAfter, 0) << "no intro or title card after the return";
    EXPECT_EQ(boardClosedAfter, 0) << "the leaderboard stays open over the game";
    ASSERT_TRUE(levelAfterSeen) << "on the level screen";
    EXPECT_EQ(after, left) << left.caption << " became " << after.caption;
    EXPECT_EQ(ReadSave(save), before) << "watching a kept game leaves the save as it was";
    std::filesystem::remove_all(dir);
}
