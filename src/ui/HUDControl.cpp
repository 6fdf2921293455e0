/*
 * Keeps the in-play display in step with the game: score, runs and balls left, the top-score
 * panel, the banner between overs and the two side buttons. SetHUDVariables sets the target and
 * ball count that UpdateScore and UpdateBalls later subtract from, so it has to come first.
 * UpdateScore also stores the score, and the top-score texts and PanelActive follow from that;
 * TogglePanel then reads PanelActive to decide whether the panel may come in. Moving parts keep
 * their tween in a field, which is killed before a new move starts.
 */
#include "ui/HUDControl.h"

#include "core/MotionSetting.h"

#include <algorithm>
#include <string>

#include "core/GST.h"
#include "core/IObjectiveScript.h"
#include "core/ISocialControl.h"
#include "core/ITutorialHooks.h"
#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIButton.h"
#include "services/Analytics.h"

using namespace ScreenParts;

HUDControl* HUDControl::instance = nullptr;

namespace {

constexpr float SIDE_SLIDE = 0.5f;
constexpr float PANEL_MOVE = 1.0f;
constexpr float PANEL_HIDDEN = -0.08f;
constexpr float BANNER_TIME = 2.3f;
constexpr float NO_BANNER_TIME = 1.0f;
constexpr float SCORE_BOUNCE = 1.1f;
constexpr float SCORE_BOUNCE_TIME = 0.15f;
constexpr float PLATE_TIME = 0.3f;
constexpr int HIGH_SCORE_EVENT_FROM = 50;
// Objective lines of three characters or fewer are placeholders, not objectives.
constexpr size_t SHORTEST_OBJECTIVE = 3;

}  // namespace

void HUDControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    FindCollaborators();
}

void HUDControl::FindCollaborators() {
    if (gst_ == nullptr) gst_ = scene().FindComponent<GST>();
    if (social_ == nullptr) social_ = scene().FindComponent<ISocialControl>();
    if (objectives_ == nullptr) objectives_ = scene().FindComponent<IObjectiveScript>();
    if (analytics_ == nullptr) analytics_ = scene().FindComponent<Analytics>();
}

void HUDControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HUDControl::Start() {
    FindCollaborators();
    // At a width of 1000 the left pair is -100 (outside) and 150 (inside), the right pair 1100 and
    // 850. TakeSidePositions picks one pair, so it must run before the buttons are placed.
    const float w = W(scene());
    defOutPosLeft = -0.1f * w;
    defInPosLeft = 0.15f * w;
    defOutPosRight = 1.1f * w;
    defInPosRight = 0.85f * w;
    posState = prefs_.Get(Keys::LeftRight);
    TakeSidePositions();
    SetX(sixButton, outPosition);
    SetX(diveButton, outPosition);
    SetText(SocialName, "TOP SCORE " + std::to_string(prefs_.Get(Keys::highscore)));
}

void HUDControl::TakeSidePositions() {
    if (posState == 1) {
        outPosition = defOutPosRight;
        inPosition = defInPosRight;
    } else {
        outPosition = defOutPosLeft;
        inPosition = defInPosLeft;
    }
}

void HUDControl::Update() {
    if (!scene().input().keyDown(Key::Power) || sixButton == nullptr || !sixButton->activeInHierarchy())
        return;
    // The key acts as a tap on the six button, so it obeys the same limits: a hidden or disabled
    // button ignores it.
    const UIButton* six = sixButton->GetComponent<UIButton>();
    if (six != nullptr && six->interactable() && six->onClick) six->onClick();
}

void HUDControl::LateUpdate() {
    // The streak bonus counts into the score between overs, a chunk at a time: follow it on screen.
    // A text is made only when the score has changed.
    if (gst_ == nullptr || gst_->GetScore() == shownScore_) return;
    shownScore_ = gst_->GetScore();
    SetText(currentScore, std::to_string(shownScore_));
}

int HUDControl::Score() const {
    // Without a GST the last score kept here stands in.
    return gst_ != nullptr ? gst_->GetScore() : OverallScore;
}

void HUDControl::SetHUDVariables(int totalRuns, int currRuns, int totalBall, int currBalls) {
    totalRunsRequired = totalRuns;
    currentRuns = currRuns;
    totalBalls = totalBall;
    currentBall = currBalls;
    // Taken before the check below, which compares it with the stored top: a new game's 0 against
    // 17 brings back "TOP 17".
    OverallScore = Score();
    // A new game starts below the top its predecessor set: "NEW TOP 17" at a score of 0 is not true.
    if (const int high = prefs_.Get(Keys::highscore); showingNewTop_ && OverallScore < high) ShowTop(high);
    ShowRunsRequired(totalRuns);
    SetText(currentScore, std::to_string(OverallScore));
    ShowBallsLeft();
    Show(underLine, false);
    SetScale(UP2, {0, 0, 0});
}

void HUDControl::ShowBallsLeft() {
    const std::string left = std::to_string(totalBalls - currentBall);
    SetText(UpBallLeft, left);
    SetText(up2Balls, left);
}

void HUDControl::ShowRunsRequired(int runs) {
    // Runs made past the target (the ball that wins the over can bring more) leave nothing to win.
    const std::string required = std::to_string(std::max(runs, 0));
    SetText(UpRequiredScore, required);
    SetText(up2Runs, required);
}

void HUDControl::UpdateBalls(int b) {
    currentBall = b;
    ShowBallsLeft();
}

// curr is the score that is shown and stored, r the runs made against the present target. With a
// target of 12 and r at 14 the difference is -2, which ShowRunsRequired shows as 0.
void HUDControl::UpdateScore(int curr, int r) {
    OverallScore = curr;
    currentRuns = r;
    Uniform(scene(), ScoreTween, SCORE_BOUNCE, SCORE_BOUNCE_TIME);
    SetText(currentScore, std::to_string(curr));
    ShowRunsRequired(totalRunsRequired - r);
    StoreHighscore(curr);
}

void HUDControl::StoreHighscore(int n) {
    // The latest score and the top score change together or not at all.
    const auto batch = prefs_.Batch();
    const ISocialControl::Target target =
        social_ != nullptr ? social_->GetNextTarget() : ISocialControl::Target{};
    const int h = prefs_.Get(Keys::highscore);
    // Written before highscore can go up: the game-over screen compares its score with oldScore to
    // tell a new record from a near one.
    prefs_.Set(Keys::oldScore, h);
    prefs_.Set(Keys::GetScore, n);

    // While there is a next target, its line takes the place of the top score. A higher score is
    // still stored, but no NEW TOP text, panel change or analytics event follows.
    if (target.name != "none") {
        if (n > h) prefs_.Set(Keys::highscore, n);
        SetText(TopScore1, "NEXT: " + target.name + "  " + target.score);
        return;
    }
    if (n <= h) {
        ShowTop(h);
        // Milestones in the high score offer the leaderboard sign-in again.
        IntKey milestone{"", 0};
        // The ranges test the stored top, not the new score, so a milestone is marked by a later
        // score that does not beat it: a top raised from 40 to 60 sets above50 at the next call
        // with 60 or less. The key then stays at 1 and keeps this branch from running again.
        if (prefs_.Get(Keys::above25) == 0 && h >= 26 && h <= 49) {
            milestone = Keys::above25;
        } else if (prefs_.Get(Keys::above50) == 0 && h >= 51 && h <= 99) {
            milestone = Keys::above50;
        } else if (prefs_.Get(Keys::above100) == 0 && h >= 101) {
            milestone = Keys::above100;
        } else {
            return;
        }
        prefs_.Set(Keys::CheckSignIn, 0);
        prefs_.Set(milestone, 1);
        return;
    }
    prefs_.Set(Keys::oldScore, h);
    prefs_.Set(Keys::highscore, n);
    saveHighScore = n;
    SetText(TopScore1, "NEW TOP " + std::to_string(n));
    SetText(SocialName, "NEW TOP SCORE " + std::to_string(n));
    showingNewTop_ = true;
    // With this false, TogglePanel(true) leaves the panel where it is unless there is a next
    // target; ShowTop makes it true again.
    PanelActive = false;
    if (n >= HIGH_SCORE_EVENT_FROM && analytics_ != nullptr)
        analytics_->SendEvent(AnalKeys::HighScore, static_cast<float>(n));
}

void HUDControl::ShowTop(int high) {
    PanelActive = true;
    saveHighScore = high;
    showingNewTop_ = false;
    SetText(TopScore1, "TOP " + std::to_string(high));
    SetText(SocialName, "TOP SCORE " + std::to_string(high));
}

void HUDControl::ShowUPText() {
    Show(underLine, false);
    bool show = true;
    TutorialHooks(scene()).ShowingUpText(show);
    // A hook can clear show. The call then ends before the tween is touched, so a running banner
    // and ExtraBowlingTime stay as they were.
    if (!show) return;
    ShowBallsLeft();

    bool withBanner = false;
    if (prefs_.Get(Keys::Objective_starts) == 1 && objectives_ != nullptr) {
        std::string lines;
        int count = 0;
        for (const std::string& line : objectives_->CompleteFirstObjective()) {
            if (line.size() <= SHORTEST_OBJECTIVE || count == 3) continue;
            lines += line;
            lines += '\n';
            ++count;
        }
        if (count > 0) {
            SetText(NextTgt, lines);
            ExtraBowlingTime = BANNER_TIME;
            Show(NT, true);
            Show(underLine, true);
            withBanner = true;
        }
    }
    // Objectives come first; the beaten target is tried when they gave no banner. The score must
    // be above the target's, as an equal one has not beaten it.
    if (!withBanner && social_ != nullptr) {
        const ISocialControl::Target target = social_->GetNextTarget();
        if (target.name != "none" && social_->GetTargetScore() < Score() &&
            prefs_.Get(Keys::FirstOver) == 1) {
            SetText(NextTgt, " YOU BEAT " + Upper(target.name));
            ExtraBowlingTime = BANNER_TIME;
            Show(NT, true);
            withBanner = true;
        }
    }
    if (!withBanner) ExtraBowlingTime = NO_BANNER_TIME;

    Scene& s = scene();
    const float w = W(s);
    banner_.Kill();
    if (social_ != nullptr) social_->CheckRankNow(Score());
    banner_ = s.tweens().NewSequence();
    banner_.SetTarget(&gameObject());
    SetScale(UP2, {0, 0, 0});
    // With REDUCE MOTION the banner stands in the middle from the start and is gone when its slide out
    // would have ended, and the plate is at its size at once: the same moments, no movement between.
    const bool still = MotionReduced(s);
    const float plate = MotionTime(s, PLATE_TIME);
    // With a banner, it slides in from the right during the first second, rests, and leaves to the
    // left from 1.35 to 2.35. The plate starts growing at 2.35, just as the banner is gone, and
    // shrinks from 3.05. Without one the plate grows at once and shrinks from 1.7. Changing one
    // time means shifting those after it.
    if (withBanner) {
        SetX(NT, still ? 0 : 2 * w);
        if (!still) banner_.Append(MoveX(s, NT, 0, 1.0f, Ease::OutQuad));
        banner_.Insert(still ? 2.35f : 1.35f, MoveX(s, NT, -w, MotionTime(s, 1.0f), Ease::InQuad));
        banner_.Insert(2.35f, Uniform(s, UP2, 1, plate, Ease::OutQuad));
        banner_.Insert(3.05f, Uniform(s, UP2, 0, plate, Ease::InQuad));
    } else {
        banner_.Append(Uniform(s, UP2, 1, plate, Ease::OutQuad));
        banner_.Insert(1.7f, Uniform(s, UP2, 0, plate, Ease::InQuad));
    }
    banner_.OnComplete([this] {
        Show(underLine, false);
        SetScale(UP2, {0, 0, 0});
    });
}

void HUDControl::MovePanel(float y) {
    if (panel == nullptr) return;
    // A move still running would pull the panel towards its old height against the new one.
    panelMove_.Kill();
    panelMove_ = MoveY(scene(), panel, y, MotionTime(scene(), PANEL_MOVE));
}

void HUDControl::TogglePanel(bool em) {
    if (prefs_.Get(Keys::FirstOver) == 0) return;
    if (TutorialHooks(scene()).IsTutorial()) return;
    bool allowed = true;
    TutorialHooks(scene()).ShowingUpText(allowed);
    if (social_ != nullptr) {
        const ISocialControl::Target target = social_->GetNextTarget();
        if (target.name != "none") {
            SetText(SocialName, "NEXT: " + Upper(target.name) + "  " + target.score);
            PanelActive = true;
        }
    }
    // Three outcomes: a permitted, active panel comes in to 0; an inactive one asked to show stays
    // where it is; anything else, whether em is false or a hook refused, sends it out to -0.08 of
    // the height, which is -80 at 1000.
    if (em && allowed && PanelActive) {
        MovePanel(0);
    } else if (em && !PanelActive) {
        return;
    } else {
        MovePanel(PANEL_HIDDEN * H(scene()));
    }
}

void HUDControl::ToggleHUD(bool em) {
    Show(hud, em);
    // Turning the HUD on also brings back the pieces that ToggleHudOn(true) hid; turning it off
    // leaves their own state alone.
    if (em) {
        for (GameObject* o : playOnly) Show(o, true);
    }
    bool showPause = em;
    if (em) TutorialHooks(scene()).TogglingHud(showPause);
    Show(pausebutton, em && showPause);
}

// Here true hides the play-only pieces, the reverse of ToggleHUD(true). The panel goes out for
// either value.
void HUDControl::ToggleHudOn(bool em) {
    MovePanel(PANEL_HIDDEN * H(scene()));
    // The level screen is coming up (or the HUD going): play's pieces leave it the screen.
    if (em) {
        for (GameObject* o : playOnly) Show(o, false);
    }
}

void HUDControl::SlideIn(GameObject* button, Tween& slide, Ease ease) {
    if (button == nullptr) return;
    slide.Kill();
    Show(button, true);
    Enable(button, true);
    slide = MoveX(scene(), button, inPosition, MotionTime(scene(), SIDE_SLIDE), ease).SetUpdate(true);
}

// The button is disabled at the start, so it takes no taps on its way out, but hidden only at the
// end, so the slide can be seen.
void HUDControl::SlideOut(GameObject* button, Tween& slide) {
    if (button == nullptr) return;
    slide.Kill();
    Enable(button, false);
    slide = MoveX(scene(), button, outPosition, MotionTime(scene(), SIDE_SLIDE))
                .SetUpdate(true)
                .OnComplete([button] { Show(button, false); });
}

void HUDControl::ToggleSixButton(bool em) {
    if (em) {
        SlideIn(sixButton, sixTween, Ease::Linear);
    } else {
        SlideOut(sixButton, sixTween);
    }
}

void HUDControl::ToggleDiveButton(bool em) {
    // Without the dive button the player dives by swiping.
    if (prefs_.Get(Keys::DiveButtonActive) == 1) {
        prefs_.Set(Keys::DiveButtonActive, 1);
        return;
    }
    if (em) {
        SlideIn(diveButton, diveTween, Ease::OutBack);
    } else {
        SlideOut(diveButton, diveTween);
    }
}

void HUDControl::ToggleLeftRight() {
    posState = posState == 1 ? 0 : 1;
    TakeSidePositions();
    // Slides towards the old side must end before the buttons are placed outside the new edge, or
    // they would carry them back across. The next SlideIn then starts from the new side.
    sixTween.Kill();
    diveTween.Kill();
    SetX(sixButton, outPosition);
    SetX(diveButton, outPosition);
    prefs_.Set(Keys::LeftRight, posState);
}

void HUDControl::OnOffDiveButton() {
    // Changes just the stored setting; the button itself follows at the next ToggleDiveButton.
    prefs_.Set(Keys::DiveButtonActive, prefs_.Get(Keys::DiveButtonActive) == 1 ? 0 : 1);
}
