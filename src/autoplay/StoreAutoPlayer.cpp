/*
 * Plays the store screens from a queue of steps, each a function that returns true when it is
 * finished and false to be tried again. LateUpdate fills the queue when the level screen or the
 * store offer newly appears, then runs one step per readTime. A fling is the exception: its touch
 * is held over several frames, and no step runs meanwhile. If the queue is empty while a store
 * screen is still up, PlanLeave adds a step that closes it. Busy covers all of this, so that
 * ScreenAutoPlayer keeps its hands off until the store is left.
 */
#include "autoplay/StoreAutoPlayer.h"

#include "autoplay/ScreenAutoPlayer.h"
#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "store/DiveGen.h"
#include "store/StoreControl.h"
#include "store/StoreItemControl.h"
#include "store/StorePushControl.h"
#include "store/StorePushItem.h"
#include "store/TeamGen.h"
#include "ui/LevelGUIControl.h"

namespace {

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

// The search starts at the parent of the component's object, so it also finds siblings. That
// object must have a parent.
GameObject* Child(const Component* c, const char* name) {
    return c != nullptr ? c->gameObject().transform.parent()->gameObject().FindDescendant(name) : nullptr;
}

}  // namespace

void StoreAutoPlayer::Start() {
    random_.Seed(seed ^ scene().random().seed());
    hand_ = scene().FindComponent<ScreenAutoPlayer>();
    // Read once: if the instance is not set by now, LateUpdate does nothing from then on.
    store_ = StoreControl::instance;
}

bool StoreAutoPlayer::StoreScreensUp() const {
    if (store_ == nullptr) return false;
    return store_->IsStoreOpen() || (store_->newItem != nullptr && store_->newItem->shown()) ||
           (store_->offer != nullptr && store_->offer->IsShowing()) ||
           (store_->celebration != nullptr && store_->celebration->shown());
}

bool StoreAutoPlayer::Busy() const {
    // The fling is tested on its own because its step has already left the queue while the touch
    // is still down.
    return !steps_.empty() || flingDown_ >= 0 || StoreScreensUp();
}

bool StoreAutoPlayer::OnLevelScreen() const {
    const LevelGUIControl* level = LevelGUIControl::instance;
    const auto* back = scene().FindComponent<IAndroidBackButton>();
    return level != nullptr && Shown(level->TapButton) && !Shown(level->SignIn) && back != nullptr &&
           back->GetCurrentState() == IAndroidBackButton::MAIN_MENU;
}

bool StoreAutoPlayer::Press(const GameObject* button) {
    return hand_ != nullptr && hand_->Press(button);
}

bool StoreAutoPlayer::Fling(UIScrollStrip* strip) {
    if (strip == nullptr || !Shown(&strip->gameObject())) return false;
    const auto* rect = strip->gameObject().GetComponent<UIRect>();
    const Vector2 at = rect->ScreenPosition();
    // On a strip 1000 wide a draw of 0.2 puts the release 200 to the left or right of the press.
    // Only the press is queued here; LateUpdate queues the release.
    const float reach = random_.Range(0.15f, 0.4f) * rect->size.x;
    flingTo_ = at.x + (Chance(0.5f) ? reach : -reach);
    flingDown_ = flingFrames;
    scene().input().QueueTouch({TouchEvent::Phase::Down, at, 0});
    return true;
}

void StoreAutoPlayer::PlanVisit() {
    TeamGen* teams = store_->teams;
    DiveGen* dives = store_->dives;
    const LevelGUIControl* level = LevelGUIControl::instance;
    ++visits_;
    steps_.push_back([this, level] { return Press(level->StoreButton); });
    if (Chance(diveChance) && dives != nullptr) {
        const int moves = random_.Range(0, 3);
        for (int i = 0; i < moves; ++i)
            steps_.push_back([this, dives] { return Press(Child(dives, "DiveRight")); });
        // BuyPick is read when the step runs, after the moves above. A null pick makes Press fail,
        // so the step is tried again.
        steps_.push_back([this, dives] {
            return Press(dives->BuyPick != nullptr ? &dives->BuyPick->gameObject() : nullptr);
        });
    }
    steps_.push_back([this, teams] { return Fling(teams->touchRect); });
    // Once the strip is at rest it looks at the team in the middle.
    steps_.push_back([this, teams] {
        // A strip in motion costs a try like a failed press does: 20 tries at 0.6 s give it about
        // 12 s to settle.
        if (teams->touchRect->moving() || teams->oldChild == nullptr) return false;
        const bool owned = teams->IsOwned(teams->currentTeam());
        const bool press = owned ? Chance(takeChance) : Chance(getTeamChance);
        if (!press) return true;
        if (!Press(&teams->BuyPick->gameObject())) return false;
        if (!owned) {
            // Drawn outside the new step, so its retries keep the same choice.
            const bool play = Chance(playNewTeamChance);
            // Goes to the front because the closing step is already queued behind, and the
            // new-item screen has to be answered before the store is left.
            steps_.push_front([this, play] {
                StoreItemControl* item = store_->newItem;
                if (item == nullptr || !item->shown()) return true;
                return Press(item->screen->FindDescendant(play ? "PlayButton" : "BackButton"));
            });
        }
        return true;
    });
    steps_.push_back([this] {
        if (!store_->IsStoreOpen()) return true;
        return Press(store_->panel->FindDescendant("StoreBackButton"));
    });
}

void StoreAutoPlayer::PlanOffer() {
    StorePushControl* offer = store_->offer;
    const bool buyStep = offer->showingBuyStep();
    // The choices are drawn at planning time, so a step that is tried again does not change its
    // mind.
    const bool yes = buyStep ? Chance(keepChance) : Chance(tryChance);
    const bool playBought = Chance(playBoughtChance);
    steps_.push_back([offer, yes, this] {
        // An offer that has gone by itself counts as answered.
        if (!offer->IsShowing()) return true;
        return Press(offer->screen->FindDescendant(yes ? "PickorBuy" : "CloseButton"));
    });
    if (buyStep && yes) {
        steps_.push_back([this, playBought] {
            StorePushItem* cheer = store_->celebration;
            if (cheer == nullptr || !cheer->shown()) return true;
            if (playBought) return Press(cheer->gameObject().FindDescendant("PlayButton"));
            scene().input().QueueBack();
            return true;
        });
    }
}

void StoreAutoPlayer::LateUpdate() {
    if (store_ == nullptr) return;
    Scene& s = scene();
    if (flingDown_ >= 0) {
        // The test sees the value before the decrement: with flingFrames 3 the next three updates
        // count 3, 2, 1 and the fourth sees 0 and lifts the touch.
        if (flingDown_-- == 0) {
            const auto* rect = store_->teams->touchRect->gameObject().GetComponent<UIRect>();
            s.input().QueueTouch({TouchEvent::Phase::Up, {flingTo_, rect->ScreenPosition().y}, 0});
            flingDown_ = -1;
            nextAt_ = s.time().unscaledTime + readTime;
        }
        return;
    }
    const double now = s.time().unscaledTime;
    const bool onLevel = OnLevelScreen();
    // levelSeen_ limits this to one draw per arrival at the level screen, not one per frame.
    if (onLevel && !levelSeen_ && steps_.empty()) {
        if (Chance(visitChance)) PlanVisit();
        nextAt_ = now + readTime;
    }
    levelSeen_ = onLevel;
    const bool offerUp = store_->offer != nullptr && store_->offer->IsShowing();
    if (offerUp && !offerSeen_) {
        PlanOffer();
        nextAt_ = now + readTime;
    }
    offerSeen_ = offerUp;
    if (now < nextAt_) return;
    if (steps_.empty()) {
        if (!StoreScreensUp()) return;
        PlanLeave();
    }
    // Taken off the queue before it runs, because a step may itself push a follow-up to the front.
    Step step = steps_.front();
    steps_.pop_front();
    if (step()) {
        tries_ = 0;
    } else if (++tries_ < maxTries) {
        steps_.push_front(step);
    } else {
        // Only this step is dropped; the ones behind it still run, with a fresh count of tries.
        tries_ = 0;
    }
    nextAt_ = now + readTime;
}

void StoreAutoPlayer::PlanLeave() {
    // One run presses one button, the first that applies. If another store screen is still up
    // afterwards, LateUpdate plans this again, so stacked screens are closed one by one.
    steps_.push_back([this] {
        if (store_->celebration != nullptr && store_->celebration->shown())
            return Press(store_->celebration->gameObject().FindDescendant("PlayButton"));
        if (store_->offer != nullptr && store_->offer->IsShowing())
            return Press(store_->offer->screen->FindDescendant("CloseButton"));
        if (store_->newItem != nullptr && store_->newItem->shown())
            return Press(store_->newItem->screen->FindDescendant("PlayButton"));
        if (store_->IsStoreOpen()) return Press(store_->panel->FindDescendant("StoreBackButton"));
        return true;
    });
}
