/*
 * Shows the social service's score page as rows of rank, score and date, and lets a row whose run
 * is kept be played. Opening the board takes over the back key's state and closing it hands the
 * old one back. While the board is up, Update compares the service's page version with the one
 * last drawn and redraws when they differ. Refresh also records each row's run file, which PlayRow
 * reads later.
 */
#include "ui/LeaderboardPanel.h"

#include "core/IAndroidBackButton.h"
#include "platform/runtime/AppControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/RunArchive.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIButton.h"
#include "services/SocialControl.h"

using namespace ScreenParts;

namespace {

// "2026-12-24T15:30:00" as "24.12.2026 15:30"; other texts as they are.
std::string DateText(const std::string& stamp) {
    // Sixteen characters reach to the end of the minutes, so every substr below stays in range;
    // seconds are dropped.
    if (stamp.size() < 16 || stamp[10] != 'T') return stamp;
    return stamp.substr(8, 2) + "." + stamp.substr(5, 2) + "." + stamp.substr(0, 4) + "  " +
           stamp.substr(11, 5);
}

}  // namespace

bool LeaderboardPanel::shown() const {
    return panel != nullptr && panel->activeInHierarchy();
}

void LeaderboardPanel::ShowBoard(bool em) {
    auto* back = scene().FindComponent<IAndroidBackButton>();
    // Showing a board that is already up would save TEMP as the state below, and closing could
    // then never restore the real one.
    if (em == shown()) return;
    Show(panel, em);
    if (back == nullptr) return;
    if (em) {
        // The back key belongs to this screen while it is up (state 11 does nothing of its own).
        stateBelow_ = back->GetCurrentState();
        back->SetCurrentState(IAndroidBackButton::TEMP);
        shownVersion_ = UINT64_MAX;
        Refresh();
    } else {
        back->SetCurrentState(stateBelow_);
    }
}

void LeaderboardPanel::OnBackKey() {
    // Closed after every back-key handler has seen the key, so none takes it for the screen below.
    if (shown()) closeAfterKey_ = true;
}

// Runs after the frame's Update calls, so the back state is still TEMP while they handle the key.
void LeaderboardPanel::LateUpdate() {
    if (!closeAfterKey_) return;
    closeAfterKey_ = false;
    ShowBoard(false);
}

void LeaderboardPanel::PlayRow(size_t row) {
    // An empty file name marks a row without a kept run.
    if (!shown() || row >= rowFiles_.size() || rowFiles_[row].empty()) return;
    if (AppControl* app = scene().services().app) app->PlayRun(rowFiles_[row]);
}

void LeaderboardPanel::Update() {
    if (!shown()) return;
    if (social_ == nullptr) social_ = SocialControl::instance;
    const uint64_t version = social_ != nullptr ? social_->pageVersion() : 0;
    if (version != shownVersion_) Refresh();
}

void LeaderboardPanel::Refresh() {
    if (social_ == nullptr) social_ = SocialControl::instance;
    // With no service both this and Update use 0, so the board is not redrawn every frame.
    shownVersion_ = social_ != nullptr ? social_->pageVersion() : 0;
    const std::vector<LeaderboardEntry> none;
    const std::vector<LeaderboardEntry>& page = social_ != nullptr ? social_->ldb : none;
    // Cleared first, so a row that is now hidden or has no run cannot play the file of an earlier
    // page. With 10 rows and 3 entries, rows 4 to 10 are hidden and stay empty.
    rowFiles_.assign(rankTexts.size(), "");
    for (size_t i = 0; i < rankTexts.size(); ++i) {
        const bool has = i < page.size();
        Show(rankTexts[i], has);
        if (i < scoreTexts.size()) Show(scoreTexts[i], has);
        if (i < dateTexts.size()) Show(dateTexts[i], has);
        if (!has) continue;
        SetText(rankTexts[i], std::to_string(i + 1) + ".");
        if (i < scoreTexts.size()) SetText(scoreTexts[i], page[i].score);
        // A game whose run is kept can be watched and checked: it is marked.
        const RunArchive* runs = scene().services().runs;
        // The entry's playerId is the key under which the archive looks up the run.
        const bool kept = runs != nullptr && runs->Has(page[i].playerId);
        if (kept) rowFiles_[i] = runs->FileOf(page[i].playerId);
        // Only a row with a run to play takes a press (and the arrows' ring).
        if (i < dateTexts.size()) {
            if (auto* play = dateTexts[i]->GetComponent<UIButton>())
                play->SetInteractable(!rowFiles_[i].empty());
        }
        if (i < dateTexts.size())
            SetText(dateTexts[i], (kept ? "\u25B6 " : "") + DateText(page[i].timestamp));
    }
    const bool haveStreak = social_ != nullptr && !social_->streaks.empty();
    Show(streak, haveStreak);
    if (haveStreak) SetText(streak, "LONGEST WIN STREAK: " + social_->streaks.front().score);
    // The order matters: a page still loading may be empty, and must not be reported as having no
    // games.
    if (social_ == nullptr) {
        SetText(status, "NO LEADERBOARD ON THIS COMPUTER");
    } else if (social_->loadingScores) {
        SetText(status, "LOADING...");
    } else if (page.empty()) {
        SetText(status, "NO GAMES YET: PLAY ONE TO SET A SCORE");
    } else {
        SetText(status, "YOUR BEST GAMES, BEST FIRST");
    }
}
