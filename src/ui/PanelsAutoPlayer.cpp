/*
 * Plays through the menu screens by pressing their buttons, as a queue of timed steps. LateUpdate
 * watches which screen is up, and once it has stayed up for lookTime, Plan may queue a round for
 * it; later frames press one step's button every stepTime through ScreenAutoPlayer. Each step
 * finds its button when its turn comes, since the screens change as the round goes on. A missing
 * button ends the round with a fault and a back key, and a settings round finishes by checking
 * that the settings are as they were.
 */
#include "ui/PanelsAutoPlayer.h"

#include <cstdio>

#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/CreditPanelControl.h"
#include "ui/FeedBackControl.h"
#include "ui/IAndroidBackButton.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LevelGUIControl.h"
#include "ui/ScreenAutoPlayer.h"
#include "ui/SettingPanelControl.h"
#include "ui/SlidePanelControl.h"

namespace {

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

// The one of a pair of toggles that is on screen.
const GameObject* Visible(const GameObject* a, const GameObject* b) {
    return Shown(a) ? a : (Shown(b) ? b : nullptr);
}

// Without a back-button component the state reads as 0.
int StateOf(const Scene& s) {
    const auto* back = s.FindComponent<IAndroidBackButton>();
    return back != nullptr ? back->GetCurrentState() : 0;
}

}  // namespace

void PanelsAutoPlayer::Start() {
    hand_ = scene().FindComponent<ScreenAutoPlayer>();
}

// A place counts only when the back-key state and a visible button agree. LevelGUIControl hides
// its tap button while the sign-in prompt is up, so that screen is not taken for the level menu.
PanelsAutoPlayer::Where PanelsAutoPlayer::Looking() const {
    const Scene& s = scene();
    const int state = StateOf(s);
    if (const auto* prompt = s.FindComponent<FeedBackControl>(); prompt != nullptr &&
                                                                 state == IAndroidBackButton::FEEDBACK &&
                                                                 prompt->open() && Shown(prompt->yesButton))
        return Where::RatePrompt;
    if (state == IAndroidBackButton::MAIN_MENU) {
        if (const LevelGUIControl* level = LevelGUIControl::instance;
            level != nullptr && Shown(level->TapButton))
            return Where::Level;
    }
    if (state == IAndroidBackButton::GAME_OVER) {
        if (const auto* slide = s.FindComponent<SlidePanelControl>();
            slide != nullptr && Shown(slide->mainButtons))
            return Where::GameOverMenu;
    }
    return Where::Elsewhere;
}

void PanelsAutoPlayer::LateUpdate() {
    // Unscaled time keeps the steps coming when game time is slowed or stopped.
    const double now = scene().time().unscaledTime;
    if (!steps_.empty()) {
        if (now - lastStep_ < stepTime) return;
        lastStep_ = now;
        const Step& step = steps_[next_];
        // A step without a target is a plain wait of one stepTime.
        if (step.target) {
            const GameObject* button = step.target();
            if (button == nullptr || hand_ == nullptr || !hand_->Press(button)) {
                Fault("a button of the round was not there to press");
                // The way out: the back key, until the screen below is back.
                steps_.clear();
                scene().input().QueueBack();
                return;
            }
        }
        if (++next_ < steps_.size()) return;
        steps_.clear();
        ++roundsDone_;
        // The snapshot is filled by SettingsRound alone; an empty one means this round has no
        // settings to compare.
        if (!settingsBefore_.empty() && Settings() != settingsBefore_)
            Fault("the settings were not put back");
        settingsBefore_.clear();
        return;
    }
    const Where where = Looking();
    // Places are not looked at while a round runs, so ending on the screen where it began is not a
    // new visit and plans nothing more until another place has been seen.
    if (where != where_) {
        where_ = where;
        since_ = now;
        planned_ = false;
    }
    if (where_ == Where::Elsewhere || planned_ || now - since_ < lookTime) return;
    planned_ = true;
    Plan(where_);
    // Counted from the planning, so the first press also waits a full stepTime.
    lastStep_ = now;
    next_ = 0;
}

void PanelsAutoPlayer::Plan(Where where) {
    switch (where) {
        case Where::Level:
            // One game in three it looks at the settings first, one in three at the leaderboard.
            if (levelVisits_ % 3 == 0) SettingsRound(false);
            if (levelVisits_ % 3 == 1) LeaderboardRound();
            ++levelVisits_;
            break;
        case Where::GameOverMenu:
            if (overVisits_ % 2 == 0) SettingsRound(true);
            ++overVisits_;
            break;
        case Where::RatePrompt:
            AnswerPrompt();
            break;
        case Where::Elsewhere:
            break;
    }
}

// The four values behind the toggles that SettingsRound presses, read afresh from the store at
// each call.
std::vector<int> PanelsAutoPlayer::Settings() const {
    const Scene& s = scene();
    KeyValueStore* store = s.services().prefs;
    const Prefs prefs(store);
    return {prefs.Get(Keys::MuteCheckPrefs), prefs.Get(Keys::ShakeOn), prefs.Get(Keys::DiveButtonActive),
            prefs.Get(Keys::LeftRight)};
}

// Queues 13 steps: open the settings, eight toggle presses, open the credits, a wait, and the two
// back buttons. The snapshot is taken first, before a press can change a value.
void PanelsAutoPlayer::SettingsRound(bool fromGameOver) {
    settingsBefore_ = Settings();
    Scene* s = &scene();
    steps_.push_back({[s, fromGameOver]() -> const GameObject* {
        if (fromGameOver) {
            const auto* slide = s->FindComponent<SlidePanelControl>();
            return slide != nullptr && slide->mainButtons != nullptr
                       ? slide->mainButtons->FindDescendant("SET")
                       : nullptr;
        }
        return LevelGUIControl::instance != nullptr ? LevelGUIControl::instance->SettingPlay : nullptr;
    }});
    using Pick = const GameObject* (*)(const SettingPanelControl&);
    const Pick toggles[] = {
        [](const SettingPanelControl& p) { return Visible(p.MuteON, p.MuteOFF); },
        [](const SettingPanelControl& p) { return Visible(p.ShakeON, p.ShakeOFF); },
        [](const SettingPanelControl& p) { return Visible(p.DiveON, p.DiveOFF); },
        [](const SettingPanelControl& p) { return Visible(p.ToggleON, p.ToggleOFF); },
    };
    // Every toggle once, then every toggle again: the settings end as they began.
    for (int pass = 0; pass < 2; ++pass) {
        for (Pick pick : toggles) {
            // `pick` is copied because the step runs after this function has returned. Visible
            // chooses at press time, so the second pass finds the other button of the pair if the
            // first press swapped them.
            steps_.push_back({[pick]() -> const GameObject* {
                const SettingPanelControl* p = SettingPanelControl::instance;
                return p != nullptr ? pick(*p) : nullptr;
            }});
        }
    }
    steps_.push_back({[]() -> const GameObject* {
        const SettingPanelControl* p = SettingPanelControl::instance;
        return p != nullptr && p->panel != nullptr ? p->panel->FindDescendant("CreditButton") : nullptr;
    }});
    // Leaves the credits up for one more stepTime before going back.
    steps_.push_back({});
    steps_.push_back({[s]() -> const GameObject* {
        const auto* credits = s->FindComponent<CreditPanelControl>();
        return credits != nullptr ? Visible(credits->Start_BackButton, credits->Over_BackButton) : nullptr;
    }});
    steps_.push_back({[]() -> const GameObject* {
        const SettingPanelControl* p = SettingPanelControl::instance;
        return p != nullptr ? Visible(p->BackPlay, p->BackOver) : nullptr;
    }});
}

void PanelsAutoPlayer::LeaderboardRound() {
    Scene* s = &scene();
    steps_.push_back({[]() -> const GameObject* {
        return LevelGUIControl::instance != nullptr ? LevelGUIControl::instance->LeaderButton : nullptr;
    }});
    // Two waits, so the board stays up for two extra stepTimes before its back button is pressed.
    steps_.push_back({});
    steps_.push_back({});
    steps_.push_back({[s]() -> const GameObject* {
        const auto* board = s->FindComponent<LeaderboardPanel>();
        return board != nullptr ? board->backButton : nullptr;
    }});
}

void PanelsAutoPlayer::AnswerPrompt() {
    Scene* s = &scene();
    // A different answer each time: no, then no; yes, then no; ...
    const bool firstYes = promptsAnswered_ % 2 == 1;
    // Counted when the answers are planned, so a round that fails still moves on to the other
    // answer next time.
    ++promptsAnswered_;
    for (bool yes : {firstYes, false}) {
        steps_.push_back({[s, yes]() -> const GameObject* {
            const auto* prompt = s->FindComponent<FeedBackControl>();
            return prompt != nullptr ? (yes ? prompt->yesButton : prompt->noButton) : nullptr;
        }});
    }
}

// Counts and prints without stopping the round; the caller clears the steps where that is needed.
void PanelsAutoPlayer::Fault(const std::string& what) {
    ++faults_;
    std::fprintf(stderr, "zintara: built-in player: %s\n", what.c_str());
}
