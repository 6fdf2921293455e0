/*
 * Plays the menu screens by queueing touches and back keys in the scene's input. On a late update
 * Showing picks the screen to work on, LateUpdate waits until it has been up long enough, and Act
 * presses the matching button through Press, which asks Reachable first. done_ marks the present
 * screen as answered, and a change of screen clears it. While another hand is busy nothing is
 * pressed here. Start has to run first, since it finds the objects the rest works with.
 */
#include "autoplay/ScreenAutoPlayer.h"

#include "autoplay/AutoPlayer.h"
#include "autoplay/IAutoPlayHand.h"
#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRect.h"
#include "ui/DRSControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/LevelGUIControl.h"

namespace {

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

}  // namespace

void ScreenAutoPlayer::Start() {
    Scene& s = scene();
    events_ = s.FindComponent<UIEventSystem>();
    back_ = s.FindComponent<IAndroidBackButton>();
    offer_ = s.FindComponent<DRSControl>();
    for (const auto& o : s.objects()) {
        if (const auto* hand = o->GetComponent<IAutoPlayHand>()) hands_.push_back(hand);
    }
    // Without a share screen shareClose_ stays null, Reachable then says false, and Showing never
    // answers Share.
    if (const GameOverGUIControl* over = GameOverGUIControl::instance;
        over != nullptr && over->ShareScreen != nullptr)
        shareClose_ = over->ShareScreen->FindDescendant("CloseButton");
    // The over now starts from the level screen's own button, pressed here.
    if (auto* field = s.FindComponent<AutoPlayer>()) field->startsOvers = false;
}

ScreenAutoPlayer::Screen ScreenAutoPlayer::Showing() const {
    if (offer_ != nullptr && offer_->gameObject().activeInHierarchy()) return Screen::Offer;
    // A share screen another screen has come over (the game-over menu) cannot be closed by a person
    // either: what is on top is worked instead.
    if (Reachable(shareClose_)) return Screen::Share;
    const int state = back_ != nullptr ? back_->GetCurrentState() : 0;
    if (state == IAndroidBackButton::FEEDBACK || state == IAndroidBackButton::STORE_PUSH)
        return Screen::OtherPopUp;
    if (state == IAndroidBackButton::GAME_OVER) return Screen::GameOverMenu;
    // Tested before the tap button, so that with both active the sign-in is answered first.
    if (const LevelGUIControl* level = LevelGUIControl::instance; level != nullptr && Shown(level->SignIn))
        return Screen::SignIn;
    if (const LevelGUIControl* level = LevelGUIControl::instance; level != nullptr && Shown(level->TapButton))
        return Screen::Level;
    return Screen::None;
}

void ScreenAutoPlayer::LateUpdate() {
    const double now = scene().time().unscaledTime;
    // Another hand at work on its own screens: look again once it is done.
    for (const IAutoPlayHand* hand : hands_) {
        if (hand->Busy()) {
            // Forgetting the screen makes it count as new once the other hand is done, so the full
            // reading time runs again before a press.
            screen_ = Screen::None;
            return;
        }
    }
    const Screen screen = Showing();
    if (screen != screen_) {
        screen_ = screen;
        since_ = now;
        done_ = false;
    }
    if (screen_ == Screen::None || done_) return;
    // With the default times a game-over menu first seen at 10.0 s is left at 12.0 s or later,
    // another screen at 11.0 s.
    const float wait = screen_ == Screen::GameOverMenu ? gameOverTime : readTime;
    if (now - since_ < wait) return;
    Act(screen_);
}

void ScreenAutoPlayer::Act(Screen screen) {
    switch (screen) {
        case Screen::Level:
            // done_ takes the result of the press: a covered button leaves it false, and the next
            // late update tries again.
            if (const LevelGUIControl* level = LevelGUIControl::instance) done_ = Press(level->TapButton);
            break;
        case Screen::SignIn:
            // It has no leaderboard account: it says no thanks, as most players do.
            if (const LevelGUIControl* level = LevelGUIControl::instance)
                done_ = Press(level->SignIn->FindDescendant("NoThanks"));
            break;
        case Screen::Offer:
            // The coin goes before the ad when both are ready, and the offer is closed when
            // neither is.
            if (offer_->coinReady()) {
                done_ = Press(offer_->CoinObject);
            } else if (offer_->adReady()) {
                done_ = Press(offer_->AdObject);
            } else {
                done_ = Press(offer_->gameObject().FindDescendant("CloseButton"));
            }
            break;
        case Screen::Share:
            done_ = Press(shareClose_);
            break;
        case Screen::OtherPopUp:
        case Screen::GameOverMenu:
            // The back key needs no button in reach, so one press settles the screen without a
            // retry.
            PressBack();
            done_ = true;
            break;
        case Screen::None:
            break;
    }
}

bool ScreenAutoPlayer::Reachable(const GameObject* button) const {
    if (!Shown(button)) return false;
    const auto* rect = button->GetComponent<UIRect>();
    const auto* pressable = button->GetComponent<UIButton>();
    if (rect == nullptr || pressable == nullptr || !pressable->interactable()) return false;
    // A person presses what is on top: something over the button would take the touch instead.
    if (events_ == nullptr) return true;
    const GameObject* hit = events_->Raycast(rect->ScreenPosition());
    // The touch may land on a child of the button, such as its label, so the walk goes up the
    // parents until it meets the button. No hit at all skips the loop and gives false.
    for (const Transform* t = hit != nullptr ? &hit->transform : nullptr; t != nullptr; t = t->parent()) {
        if (&t->gameObject() == button) return true;
    }
    return false;
}

bool ScreenAutoPlayer::Press(const GameObject* button) {
    if (!Reachable(button)) return false;
    // Reachable has already made sure that the UIRect exists.
    const Vector2 at = button->GetComponent<UIRect>()->ScreenPosition();
    Input& input = scene().input();
    // Down and up are queued together at one point, which makes a tap. True means the tap was
    // queued, not that the button has answered it.
    input.QueueTouch({TouchEvent::Phase::Down, at, 0});
    input.QueueTouch({TouchEvent::Phase::Up, at, 0});
    return true;
}

void ScreenAutoPlayer::PressBack() {
    scene().input().QueueBack();
}
