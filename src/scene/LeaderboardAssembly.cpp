/*
 * Builds the leaderboard screen, with its rows, status and streak lines and BACK button, and the
 * SocialControl that opens it. LeaderboardPanel receives the text objects it is to fill, and the
 * button actions call back into it or into SocialControl. The level screen's leader button is
 * connected last, if that screen already exists in the scene.
 */
#include "scene/LeaderboardAssembly.h"

#include <algorithm>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/PanelLayout.h"
#include "services/SocialControl.h"
#include "ui/KeyChoice.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LevelGUIControl.h"

namespace {

constexpr int MAX_ROWS = 12;

}  // namespace

void AssembleLeaderboard(Scene& scene) {
    PanelLayout l(scene);
    GameObject& holder = scene.CreateObject("SocialControl");
    auto* social = holder.AddComponent<SocialControl>();
    social->scoreId = l.Address("scoreBoard");
    social->streakId = l.Address("streakBoard");

    GameObject& screenHolder = scene.CreateObject("LeaderboardScreen");
    auto* board = screenHolder.AddComponent<LeaderboardPanel>();
    social->ownScreen = board;
    GameObject& root = l.Root("Leaderboard");
    Transform& r = root.transform;
    board->panel = &root;
    l.Backdrop(r);
    l.Plate(r, "Plate", "board.plate", Color::FromHex("#14233CFF"));
    l.Label(r, "Title", l.Text("boardTitle", "LOCAL BEST"), "board.title", 40, Palette("gold"));
    l.Label(r, "Subtitle", l.Text("boardSubtitle", "YOUR OWN GAMES ON THIS COMPUTER"), "board.subtitle", 20,
            Color::White(), false);
    board->status =
        &l.Label(r, "Status", "", "board.status", 22, Color::FromHex("#9FD3FF"), false).gameObject();

    // value() returns a copy, which this const reference keeps alive to the end of the function; a
    // file without a "board" table gives an empty object and so the defaults below.
    const nlohmann::json& table = l.data().root().value("board", nlohmann::json::object());
    // A count of 0 becomes 1 and 40 becomes 12, so there is at least one row.
    const int rows = std::clamp(l.data().Get<int>(table, "rows", 10), 1, MAX_ROWS);
    const float step = l.data().Get<float>(table, "rowStep", 0.05f);
    const float h = scene.screenSize().y;
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i + 1);
        UIText& rank = l.Label(r, "Rank" + n, "", "board.rank", 26, Palette("gold"));
        UIText& score = l.Label(r, "Score" + n, "", "board.score", 28, Color::White());
        UIText& date = l.Label(r, "Date" + n, "", "board.date", 22, Color::FromHex("#C8D2E0"), false);
        for (UIText* t : {&rank, &score, &date}) {
            if (auto* rect = t->gameObject().GetComponent<UIRect>()) {
                // All rows are laid out from the same three boxes and then moved down by their
                // index. With a step of 0.05 on a screen 1080 high, the row with i = 3 lies 162
                // below the first.
                const Vector2 at = rect->LocalPosition();
                rect->SetLocalPosition({at.x, at.y - static_cast<float>(i) * step * h});
            }
            t->gameObject().SetActive(false);
        }
        // The three lists grow together, so one index means the same row in each, and PlayRow gets
        // that index too.
        board->rankTexts.push_back(&rank.gameObject());
        board->scoreTexts.push_back(&score.gameObject());
        board->dateTexts.push_back(&date.gameObject());
        // The date carries the ▶ of a kept run: pressing it plays that game back.
        auto* play = date.gameObject().AddComponent<UIButton>();
        play->onClick = [board, i] { board->PlayRow(static_cast<size_t>(i)); };
    }
    board->streak = &l.Label(r, "Streak", "", "board.streak", 24, Palette("gold")).gameObject();
    board->streak->SetActive(false);
    board->backButton = &l.Button(r, "BackButton", "BACK", "board.back", Palette("green"), [board] {
                              board->ShowBoard(false);
                          }).gameObject();
    // Enter is BACK too, as the back key is; the arrows reach the ▶ of the kept runs.
    auto* keys = board->gameObject().AddComponent<KeyChoice>();
    keys->buttons = {board->backButton};
    // The dates go in after BACK, which must stay first because mainButton is the index 0. This
    // has to follow the loop, since the list is copied here and later rows would be missing.
    keys->buttons.insert(keys->buttons.end(), board->dateTexts.begin(), board->dateTexts.end());
    keys->mainButton = 0;
    keys->onTop = [board] { return board->shown(); };

    if (LevelGUIControl* level = scene.FindComponent<LevelGUIControl>()) {
        if (level->LeaderButton != nullptr) {
            if (auto* top = level->LeaderButton->GetComponent<UIButton>())
                top->onClick = [social] { social->ShowLeaderBoard(true); };
        }
    }
}
