/*
 * Now and then takes a tour of the leaderboard, the settings and credits, or the rating prompt.
 * Plan queues a round in steps_, and LateUpdate plays one step every stepTime, looking up each
 * button only when its turn comes, since the panels change under it. While a round runs, neither
 * the other hands nor the current place are consulted. A button that cannot be pressed after the
 * first step counts as a fault and ends the round, and a settings round also checks that the
 * stored settings end as they began.
 */
#include "autoplay/PanelsAutoPlayer.h"

#include <cstdio>
#include <string>

#include "autoplay/ScreenAutoPlayer.h"
#include "core/IAndroidBackButton.h"
#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRect.h"
#include "ui/CreditPanelControl.h"
#include "ui/FeedBackControl.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LevelGUIControl.h"
#include "ui/SettingPanelControl.h"
#include "ui/SlidePanelControl.h"

namespace {

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

// The one of a pair of toggles that is on screen.
const GameObject* Visible(const GameObject* a, const GameObject* b) {
    // If neither is shown the result is null, which LateUpdate reports as "no button".
    return Shown(a) ? a : (Shown(b) ? b : nullptr);
}

int StateOf(const Scene& s) {
    const auto* back = s.FindComponent<IAndroidBackButton>();
    return back != nullptr ? back->GetCurrentState() : 0;
}

}  // namespace

// Used for the fault text: names whatever a touch at the button's position would hit. A "?" means
// there was nothing to ask, either no event system or no UIRect on the button.
std::string PanelsAutoPlayer::Covering(const GameObject* button) const {
    const auto* events = scene().FindComponent<UIEventSystem>();
    const auto* rect = button->GetComponent<UIRect>();
    if (events == nullptr || rect == nullptr) return "?";
    const GameObject* hit = events->Raycast(rect->ScreenPosition());
    return hit != nullptr ? hit->name : "nothing";
}

void PanelsAutoPlayer::Start() {
    hand_ = scene().FindComponent<ScreenAutoPlayer>();
    for (const auto& o : scene().objects()) {
        for (const auto& c : o->components()) {
            const auto* other = dynamic_cast<const IAutoPlayHand*>(c.get());
            if (other != nullptr && other != this) others_.push_back(other);
        }
    }
}

// Guards the back key after a fault. The leaderboard is not among the states listed here, so it is
// asked directly.
bool PanelsAutoPlayer::PanelUp() const {
    switch (StateOf(scene())) {
        case IAndroidBackButton::SETTING_PLAY:
        case IAndroidBackButton::SETTING_OVER:
        case IAndroidBackButton::CREDITS:
        case IAndroidBackButton::GAME_PLAY_CREDITS:
        case IAndroidBackButton::FEEDBACK:
            return true;
        default:
            if (const auto* board = scene().FindComponent<LeaderboardPanel>()) return board->shown();
            return false;
    }
}

// Each place needs both the right state and its button on screen, so a state that changes before
// its screen has appeared still reads as Elsewhere.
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
    const double now = scene().time().unscaledTime;
    if (!steps_.empty()) {
        if (now - lastStep_ < stepTime) return;
        lastStep_ = now;
        const Step& step = steps_[next_];
        // A step without a target is a pause: it uses up one stepTime and presses nothing.
        if (step.target) {
            const GameObject* button = step.target();
            if (button == nullptr || hand_ == nullptr || !hand_->Press(button)) {
                // The screen went before the round began: nothing was opened, nothing to undo.
                if (next_ == 0) {
                    steps_.clear();
                    settingsBefore_.clear();
                    return;
                }
                // Steps count from 0, so in a settings round step 1 is the first toggle, step 9
                // the credits button and step 12 the settings' back button.
                Fault("step " + std::to_string(next_) + " of a round found " +
                      (button == nullptr
                           ? std::string("no button")
                           : button->name + (Shown(button) ? " covered by " + Covering(button) : " hidden")));
                // The way out of a panel it opened is the back key (never in a match, where it pauses).
                steps_.clear();
                settingsBefore_.clear();
                if (PanelUp()) scene().input().QueueBack();
                return;
            }
        }
        if (++next_ < steps_.size()) return;
        steps_.clear();
        ++roundsDone_;
        // settingsBefore_ is filled only by a settings round, and Settings returns four values, so
        // an empty list means there is nothing to compare.
        if (!settingsBefore_.empty() && Settings() != settingsBefore_)
            Fault("the settings were not put back");
        settingsBefore_.clear();
        return;
    }
    // One hand at a time: another one at work on its screens goes first.
    for (const IAutoPlayHand* other : others_) {
        if (other->Busy()) {
            since_ = now;
            return;
        }
    }
    const Where where = Looking();
    if (where != where_) {
        where_ = where;
        since_ = now;
        // The only place where planned_ is cleared. where_ stands still during a round, so a round
        // that ends where it began does not start another until the player has been elsewhere.
        planned_ = false;
    }
    if (where_ == Where::Elsewhere || planned_ || now - since_ < lookTime) return;
    // Set even if Plan queues nothing, so a visit without a round is still counted just once.
    planned_ = true;
    Plan(where_);
    // The first press comes one stepTime after planning, not at once.
    lastStep_ = now;
    next_ = 0;
}

void PanelsAutoPlayer::Plan(Where where) {
    switch (where) {
        case Where::Level:
            // One game in three it looks at the leaderboard first, one in three at the settings.
            if (levelVisits_ % 3 == 0) LeaderboardRound();
            if (levelVisits_ % 3 == 1) SettingsRound(false);
            ++levelVisits_;
            break;
        case Where::GameOverMenu:
            // Every second visit to this menu gets a settings round; the flag tells it to look for
            // the button that opens the settings on the game-over menu.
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

std::vector<int> PanelsAutoPlayer::Settings() const {
    const Scene& s = scene();
    KeyValueStore* store = s.services().prefs;
    const Prefs prefs(store);
    return {prefs.Get(Keys::MuteCheckPrefs), prefs.Get(Keys::ShakeOn), prefs.Get(Keys::DiveButtonActive),
            prefs.Get(Keys::LeftRight)};
}

void PanelsAutoPlayer::SettingsRound(bool fromGameOver) {
    settingsBefore_ = Settings();
    // The steps run long after this function has returned, so they capture the scene pointer by
    // value, not a reference to anything local.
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
    // Without captures these lambdas turn into plain function pointers, which the steps below can
    // copy; the array itself is gone when they run. Visible is asked at the moment of the press,
    // so the second pass finds whichever half of the pair shows by then.
    const Pick toggles[] = {
        [](const SettingPanelControl& p) { return Visible(p.MuteON, p.MuteOFF); },
        [](const SettingPanelControl& p) { return Visible(p.ShakeON, p.ShakeOFF); },
        [](const SettingPanelControl& p) { return Visible(p.DiveON, p.DiveOFF); },
        [](const SettingPanelControl& p) { return Visible(p.ToggleON, p.ToggleOFF); },
    };
    // Every toggle once, then every toggle again: the settings end as they began.
    for (int pass = 0; pass < 2; ++pass) {
        for (Pick pick : toggles) {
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
    // A pause, so the credits stay up for two stepTimes before their back button is pressed.
    steps_.push_back({});
    // Steps 11 and 12 unwind in the reverse order of opening: first out of the credits, then out
    // of the settings, by whichever back button is showing.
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
    // Two pauses: the board is left three stepTimes after its button was pressed.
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
    ++promptsAnswered_;
    for (bool yes : {firstYes, false}) {
        steps_.push_back({[s, yes]() -> const GameObject* {
            const auto* prompt = s->FindComponent<FeedBackControl>();
            return prompt != nullptr ? (yes ? prompt->yesButton : prompt->noButton) : nullptr;
        }});
    }
}

// A fault is counted and printed to stderr, and play goes on; undoing the round is left to the
// caller.
void PanelsAutoPlayer::Fault(const std::string& what) {
    ++faults_;
    std::fprintf(stderr, "zintara: built-in player: %s\n", what.c_str());
}
