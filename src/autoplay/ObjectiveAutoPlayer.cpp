/*
 * Works the objective and reward screens and, in play, the six button. LateUpdate first lets
 * TakeSixes run on its own clock, then gives way to any other busy hand, and only then acts on the
 * step that Wanted reads from the screens. A new step or a successful press restarts since_, so
 * readTime lies between one action and the next. The level step leads to the objective screen,
 * where rewards are claimed before it is closed.
 */
#include "autoplay/ObjectiveAutoPlayer.h"

#include "autoplay/ScreenAutoPlayer.h"
#include "core/Keys.h"
#include "objectives/ObjectiveRewardScreen.h"
#include "objectives/ObjectiveRows.h"
#include "objectives/ObjectiveScript.h"
#include "objectives/UIObjectiveScript.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/HUDControl.h"
#include "ui/LevelGUIControl.h"

namespace {

// The kinds that count sixes: today, in one game, with a right- and a left-hander.
constexpr int SIX_PER_DAY = 2;
constexpr int SIX_PER_GAME = 3;
constexpr int RIGHT_HAND_SIXES = 12;
constexpr int LEFT_HAND_SIXES = 13;

// On screen: active with all its parents.
bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

}  // namespace

void ObjectiveAutoPlayer::Awake() {
    prefs_ = Prefs(scene().services().prefs);
}

void ObjectiveAutoPlayer::Start() {
    level_ = scene().FindComponent<LevelGUIControl>();
    script_ = ObjectiveScript::instance;
    hand_ = scene().FindComponent<ScreenAutoPlayer>();
    for (const auto& o : scene().objects()) {
        for (const auto& c : o->components()) {
            // IAutoPlayHand is not a Component, hence the dynamic_cast. The list is built once and
            // does not own its entries: a hand added later is not seen, and those found must live
            // as long as this one.
            const auto* other = dynamic_cast<const IAutoPlayHand*>(c.get());
            if (other != nullptr && other != this) others_.push_back(other);
        }
    }
}

bool ObjectiveAutoPlayer::WantsToLook() const {
    // Past this line level_ is not null, which the Level step in LateUpdate relies on.
    if (level_ == nullptr || !Shown(level_->TapButton) || !Shown(level_->ObjectiveButton)) return false;
    if (Shown(level_->FingerPoint)) return true;
    if (script_ != nullptr && script_->RewardDue()) return true;
    if (prefs_.Get(Keys::Objective_starts) != 1) return false;
    for (int n = 1; n <= 3; ++n) {
        // A ratio of 1 with "Complete" still 0 means reached but not ticked. Once "Complete" is
        // set, the slot no longer calls for a look.
        if (ObjectiveRows::Ratio(prefs_, n) >= 1 && prefs_.GetInt(Keys::ObjectiveSlot(n, "Complete"), 0) == 0)
            return true;
    }
    return false;
}

bool ObjectiveAutoPlayer::WantsSixes() const {
    if (prefs_.Get(Keys::Objective_starts) != 1) return false;
    for (int n = 1; n <= 3; ++n) {
        // A slot without a stored number reads as 0, which is none of the kinds that count sixes.
        const int kind = prefs_.GetInt(Keys::ObjectiveSlot(n, "Number"), 0);
        const bool sixes = kind == SIX_PER_DAY || kind == SIX_PER_GAME || kind == RIGHT_HAND_SIXES ||
                           kind == LEFT_HAND_SIXES;
        if (sixes && prefs_.GetInt(Keys::ObjectiveSlot(n, "Complete"), 0) == 0) return true;
    }
    return false;
}

void ObjectiveAutoPlayer::TakeSixes(double now) {
    const HUDControl* hud = HUDControl::instance;
    // sixPressed_ starts far in the past, so the first press is not held back; later ones keep
    // readTime apart. The stored objectives are read last, only when a press is otherwise
    // possible.
    if (hud == nullptr || !Shown(hud->sixButton) || now - sixPressed_ < readTime || !WantsSixes()) return;
    if (Press(hud->sixButton)) sixPressed_ = now;
}

ObjectiveAutoPlayer::Step ObjectiveAutoPlayer::Wanted() const {
    if (screen != nullptr && screen->isOpen()) return Step::Objectives;
    for (const ObjectiveRewardScreen* r : {sixes, overthrow}) {
        if (r != nullptr && r->isOpen()) return Step::Reward;
    }
    if (WantsToLook()) return Step::Level;
    return Step::None;
}

// Asks Wanted afresh instead of reading step_, so other hands see the claim at once, even during
// the reading time.
bool ObjectiveAutoPlayer::Busy() const {
    return Wanted() != Step::None;
}

bool ObjectiveAutoPlayer::Press(const GameObject* button) {
    return hand_ != nullptr && hand_->Press(button);
}

void ObjectiveAutoPlayer::LateUpdate() {
    const double now = scene().time().unscaledTime;
    TakeSixes(now);
    // One hand at a time: another one at work on its screens goes first.
    for (const IAutoPlayHand* other : others_) {
        if (other->Busy()) {
            // Pushed forward while another hand works, so a full readTime follows once it is done.
            since_ = now;
            return;
        }
    }
    const Step step = Wanted();
    if (step != step_) {
        step_ = step;
        since_ = now;
    }
    if (step_ == Step::None || now - since_ < readTime) return;
    bool pressed = false;
    switch (step_) {
        case Step::Level:
            pressed = Press(level_->ObjectiveButton);
            if (pressed) ++opened_;
            break;
        case Step::Objectives:
            // A claim and the close take separate looks: with readTime at 1, a claim at 10 s is
            // followed by the close at 11 s at the earliest, if the button is no longer lit.
            if (screen->rewardLit()) {
                pressed = Press(screen->_rewardButton);
                if (pressed) ++claimed_;
            } else {
                pressed = Press(screen->closeButton);
            }
            break;
        case Step::Reward:
            // The question is answered first; the back button waits for a later look, when the
            // question has gone.
            if (Shown(questionYes)) {
                pressed = Press(questionYes);
            } else {
                for (ObjectiveRewardScreen* r : {sixes, overthrow}) {
                    if (r != nullptr && r->isOpen()) pressed = Press(r->backButton);
                }
            }
            break;
        case Step::None:
            break;
    }
    // Look again a moment after each press, as the screens change under it.
    if (pressed) since_ = now;
}
