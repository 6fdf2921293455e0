/*
 * Posts a signed-in player's scores and chooses the rival to chase from the last score page.
 * Start's delayed sign-in and ShowLeaderBoard leave a follow-up in afterSignIn_, which Update
 * carries out once the sign-in has succeeded. Update also takes arriving pages: a score page fills
 * ldb and can set off the streak request, so that one page is waited for at a time. CheckRankNow
 * reads ldb to set nextTarget and currentRank, and expects a call with score 0 before the rising
 * scores.
 */
#include "services/SocialControl.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "core/GST.h"
#include "core/ILeaderboardScreen.h"
#include "core/Keys.h"
#include "platform/runtime/Scene.h"

SocialControl* SocialControl::instance = nullptr;

namespace {

constexpr const char* NONE_NAME = "none";
constexpr const char* NONE_SCORE = "-1";
constexpr float START_SIGN_IN_DELAY = 3;
constexpr float LOAD_AFTER_SIGN_IN = 1;
constexpr float SHOW_AFTER_SIGN_IN = 3;
constexpr float LOAD_AFTER_SHOW = 1;

}  // namespace

// Trims spaces and needs the rest to be one number: " 120 " gives 120, while "12a" returns false
// yet leaves 12 in out, so out counts only when the result is true.
bool SocialControl::ParseScore(const std::string& text, long long& out) {
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    if (begin == end) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

void SocialControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    loadingScores = false;
    nextTarget.name = prefs_.Get(Keys::NextTargetPlayerName);
    nextTarget.score = prefs_.Get(Keys::NextTargetPlayerScore);
}

void SocialControl::Start() {
    if (ownScreen == nullptr) ownScreen = scene().FindComponent<ILeaderboardScreen>();
    Invoke("StartSignIn", START_SIGN_IN_DELAY, [this] {
        GamesService* g = games();
        if (g == nullptr) return;
        if (g->IsSignedIn()) {
            Invoke("LoadAfterSignIn", LOAD_AFTER_SIGN_IN, [this] { LoadScoreList(true); });
            return;
        }
        afterSignIn_ = AfterSignIn::LoadPage;
        g->SignIn();
    });
}

void SocialControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

GamesService* SocialControl::games() const {
    return scene().services().games;
}

void SocialControl::Update() {
    GamesService* g = games();
    if (g == nullptr) return;
    if (afterSignIn_ != AfterSignIn::Nothing && g->TakeSignInSucceeded()) {
        const AfterSignIn then = afterSignIn_;
        afterSignIn_ = AfterSignIn::Nothing;
        if (then == AfterSignIn::LoadPage) {
            if (g->IsSignedIn()) LoadScoreList(true);
        } else {
            // The stored high score is posted before the boards open 3 s later, and the page is
            // loaded again 1 s after that, 4 s from the sign-in.
            PostScore(prefs_.Get(Keys::highscore));
            Invoke("ShowAfterSignIn", SHOW_AFTER_SIGN_IN, [this] {
                ShowBoards();
                Invoke("LoadAfterShow", LOAD_AFTER_SHOW, [this] { LoadScoreList(true); });
            });
        }
    }
    if (std::optional<std::vector<LeaderboardEntry>> page = g->TakeScores()) {
        // loadingStreaks_ alone decides which board this page is taken for, so it must be set just
        // when the streak request goes out.
        if (loadingStreaks_) {
            loadingStreaks_ = false;
            streaks.clear();
            long long value = 0;
            for (const LeaderboardEntry& e : *page) {
                if (ParseScore(e.score, value)) streaks.push_back(e);
            }
            ++pageVersion_;
        } else {
            EntriesReceived(*page);
            if (std::exchange(streaksWanted_, false) && g->IsSignedIn()) {
                loadingStreaks_ = true;
                loadStarted_ = scene().time().unscaledTime;
                g->LoadScores(streakId, TIME_SPAN, COLLECTION, 1);
            }
        }
    }
    // A page that never comes must not leave the target switched off for the rest of the run.
    if ((loadingScores || loadingStreaks_) &&
        scene().time().unscaledTime - loadStarted_ > SCORE_LOAD_TIMEOUT) {
        // ldb keeps its earlier entries and streaksWanted_ is untouched, so rank checks can go on
        // with the old page.
        loadingScores = false;
        loadingStreaks_ = false;
        ++pageVersion_;
    }
}

void SocialControl::EntriesReceived(const std::vector<LeaderboardEntry>& page) {
    ldb.clear();
    loadingScores = false;
    ++pageVersion_;
    long long value = 0;
    for (const LeaderboardEntry& e : page) {
        if (ParseScore(e.score, value)) ldb.push_back(e);
    }
    if (page.empty()) NoTarget();
}

bool SocialControl::IsSignedIn() const {
    const GamesService* g = games();
    return g != nullptr && g->IsSignedIn();
}

// Sets no follow-up of its own, but one still waiting in afterSignIn_ runs if this sign-in
// succeeds.
void SocialControl::DoSignIn() {
    GamesService* g = games();
    if (g == nullptr || g->IsSignedIn()) return;
    g->SignIn();
}

// Goes with each posted score and into the id that IsLocalPlayer compares, so both must use the
// same count.
int SocialControl::Attempt() const {
    return GST::instance != nullptr ? GST::instance->gamesSinceLaunch() : 0;
}

void SocialControl::PostScore(int score) {
    if (score <= 0 || !IsSignedIn()) return;
    games()->SubmitScore(scoreId, score, Attempt());
}

void SocialControl::PostWinStreak(int streak) {
    if (streak <= 0 || !IsSignedIn()) return;
    games()->SubmitScore(streakId, streak, Attempt());
}

void SocialControl::LoadScoreList(bool success) {
    if (!success || !IsSignedIn()) return;
    // The score page goes first; a streak page still to come is asked for again after it.
    if (std::exchange(loadingStreaks_, false)) streaksWanted_ = true;
    loadingScores = true;
    loadStarted_ = scene().time().unscaledTime;
    games()->LoadScores(scoreId, TIME_SPAN, COLLECTION, PAGE_SIZE);
}

// Gives -1 for no target, for unreadable text and for a value beyond 32 bits, so a positive score
// counts as past it.
int SocialControl::GetTargetScore() const {
    long long value = -1;
    if (!ParseScore(nextTarget.score, value) || value > INT32_MAX || value < INT32_MIN) return -1;
    return static_cast<int>(value);
}

bool SocialControl::IsLocalPlayer(const LeaderboardEntry& e) const {
    const GamesService* g = games();
    return g != nullptr && e.playerId == g->PlayerIdOf(scoreId, Attempt());
}

void SocialControl::NoTarget() {
    nextTarget = Target{NONE_NAME, NONE_SCORE};
}

void SocialControl::TargetFrom(size_t rank) {
    const LeaderboardEntry& e = ldb[rank - 1];
    nextTarget = Target{e.playerName, e.score};
}

// Score 0 starts from the bottom of the page; a higher score moves the target up once the present
// one is passed. While a score page loads or nobody is signed in there is no target.
void SocialControl::CheckRankNow(int score) {
    if (loadingScores || !IsSignedIn()) {
        NoTarget();
        lastLog = "Score : Cannot load list or not signed in";
        return;
    }
    const long long count = static_cast<long long>(ldb.size());
    long long value = 0;
    if (score == 0) {
        currentRank = count;
        // One entry is a rival unless it is the player's own (on this computer's board every earlier
        // game is an entry of its own, and the second game has the first to chase).
        if (count == 0 || (count == 1 && IsLocalPlayer(ldb.front()))) {
            currentRank = 0;
            NoTarget();
            return;
        }
        lastLog.clear();
        // With 30 entries and the player's own last, the rank becomes 29 and the target is
        // ldb[28]. A lone entry of the player's own has returned above, so the rank stays at least
        // 1, as TargetFrom needs.
        if (IsLocalPlayer(ldb.back())) {
            --currentRank;
            lastLog = "YOU ARE NEXT!\n";
        }
        TargetFrom(static_cast<size_t>(currentRank));
        lastLog += "NEXT IN LINE IS " + nextTarget.name;
        return;
    }
    // A score equal to the target does not pass it. Rank 0 means nobody is left above, and stops
    // further checks until a call with score 0 sets the rank afresh.
    if (!(GetTargetScore() < score && currentRank != 0 && !ldb.empty())) return;
    currentRank = count;
    // The list is best first, so the first entry below the score marks the place: with 900, 500,
    // 200 and a score of 300, i is 2 and the target is ldb[1], the 500. With none below, the rank
    // stays at count and the last entry is the target.
    for (long long i = 0; i < count; ++i) {
        if (ParseScore(ldb[static_cast<size_t>(i)].score, value) && value < score) {
            currentRank = i;
            break;
        }
    }
    if (currentRank == 0) {
        NoTarget();
        return;
    }
    if (IsLocalPlayer(ldb[static_cast<size_t>(currentRank - 1)])) {
        --currentRank;
        if (currentRank == 0) {
            NoTarget();
            return;
        }
    }
    TargetFrom(static_cast<size_t>(currentRank));
}

void SocialControl::ShowBoards() {
    GamesService* g = games();
    if (g != nullptr && g->ShowAllLeaderboards()) return;
    if (ownScreen != nullptr) ownScreen->ShowBoard(true);
}

void SocialControl::ShowLeaderBoard(bool) {
    GamesService* g = games();
    if (g == nullptr) {
        // No service at all: the game's own screen says there is nothing to show.
        if (ownScreen != nullptr) ownScreen->ShowBoard(true);
        return;
    }
    if (g->IsSignedIn()) {
        ShowBoards();
        // The game's own screen shows the latest games, and then the best streak.
        streaksWanted_ = true;
        // A score load already under way picks up streaksWanted_ when its page arrives.
        if (!loadingScores) LoadScoreList(true);
        return;
    }
    afterSignIn_ = AfterSignIn::ShowBoards;
    g->SignIn();
}
