/*
 * Plays the game-over menu and the screens reached from it. Each frame LateUpdate asks Showing
 * which screen is up, restarts a reading clock when the answer changes and, once readTime has
 * passed, gives the screen to Act, which hands it to the matching ActOn method. Those press
 * buttons through the ScreenAutoPlayer or queue the back key. menuDecided_ and menuLeft_ carry the
 * menu's decision across the other screens, and Busy reads menuLeft_ to tell when the menu is free
 * again.
 */
#include "autoplay/MenuAutoPlayer.h"

#include "autoplay/ScreenAutoPlayer.h"
#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/LocalAdvertService.h"
#include "store/AdvertCard.h"
#include "store/FreeTeamGift.h"
#include "store/GiftControl.h"
#include "store/RotateCoin.h"
#include "store/TeamPrize.h"
#include "ui/GameMenu.h"

namespace {

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

}  // namespace

void MenuAutoPlayer::Start() {
    hand_ = scene().FindComponent<ScreenAutoPlayer>();
    back_ = scene().FindComponent<IAndroidBackButton>();
    // Derived from the scene's seed, so a run with the same seed makes the same choices, while
    // draws made here do not advance the scene's own generator.
    random_.Seed(scene().random().seed() ^ 0x5EED);
}

bool MenuAutoPlayer::Chance(float p) {
    return random_.Value() < p;
}

bool MenuAutoPlayer::Press(const GameObject* button) {
    return hand_ != nullptr && hand_->Press(button);
}

// The first match wins, so an advert is reported even while the gift or the menu is still active
// beneath it. The menu comes last and needs the GAME_OVER state too; with no back-button component
// it is never reported.
MenuAutoPlayer::Screen MenuAutoPlayer::Showing() const {
    if (const auto* card = scene().FindComponent<AdvertCard>(); card != nullptr && card->shown())
        return Screen::Advert;
    if (const GiftControl* gift = GiftControl::instance; gift != nullptr && Shown(gift->screen))
        return Screen::Gift;
    if (const RotateCoin* toss = RotateCoin::instance; toss != nullptr && Shown(toss->screen))
        return Screen::CoinToss;
    if (const FreeTeamGift* team = FreeTeamGift::instance; team != nullptr && Shown(team->screen))
        return Screen::FreeTeam;
    const GameMenu* menu = GameMenu::instance;
    if (menu != nullptr && menu->isActiveAndEnabled() && back_ != nullptr &&
        back_->GetCurrentState() == IAndroidBackButton::GAME_OVER)
        return Screen::Menu;
    return Screen::None;
}

bool MenuAutoPlayer::Busy() const {
    const Screen screen = Showing();
    if (screen == Screen::None) return false;
    // On the menu it is busy until it has chosen to leave it to the screen player (a new game).
    if (screen == Screen::Menu) return !menuLeft_;
    return true;
}

void MenuAutoPlayer::LateUpdate() {
    const double now = scene().time().unscaledTime;
    const Screen screen = Showing();
    if (screen != screen_) {
        // Only a menu that comes up from nothing gets a fresh decision. Coming back to it from a
        // gift or an advert keeps menuDecided_, so that the next look leaves the menu.
        if (screen == Screen::Menu && screen_ == Screen::None) {
            menuDecided_ = false;
            menuLeft_ = false;
        }
        if (screen == Screen::Advert) advertDecided_ = false;
        screen_ = screen;
        since_ = now;
    }
    if (screen_ == Screen::None) {
        menuDecided_ = false;
        menuLeft_ = false;
        return;
    }
    if (now - since_ < readTime) return;
    // False leaves the clock alone, so Act is tried again on the next frame; true makes it wait
    // another readTime.
    if (Act(screen_)) since_ = now;
}

bool MenuAutoPlayer::Act(Screen screen) {
    switch (screen) {
        case Screen::Menu:
            return ActOnMenu();
        case Screen::Advert:
            return ActOnAdvert();
        case Screen::Gift:
            return ActOnGift();
        case Screen::FreeTeam:
            return ActOnFreeTeam();
        case Screen::CoinToss:
            return ActOnCoinToss();
        case Screen::None:
            break;
    }
    return false;
}

bool MenuAutoPlayer::ActOnMenu() {
    const GameMenu* menu = GameMenu::instance;
    if (menu == nullptr || menuLeft_) return false;
    // It waits for the main buttons, as a person waits for the menu to settle.
    if (!menu->mainMenuIn()) return false;
    if (menuDecided_) {
        menuLeft_ = true;
        return true;
    }
    // Set before any press, so one showing gets one round of offers. In each test the press comes
    // last, so a press that fails falls through to the next offer. With no prize, both other
    // offers up and the default chances, it goes for the team in 50% of cases, the video in 25%
    // and neither in 25%.
    menuDecided_ = true;
    if (menu->prizeAvailable() && Press(menu->PrizeButton)) return true;
    if (menu->teamAvailable() && Chance(teamChance) && Press(menu->TeamButton)) return true;
    if (menu->videoAvailable() && Chance(videoChance) && Press(menu->VideoButton)) return true;
    menuLeft_ = true;
    return true;
}

bool MenuAutoPlayer::ActOnAdvert() {
    auto* card = scene().FindComponent<AdvertCard>();
    if (card == nullptr) return false;
    const double now = scene().time().unscaledTime;
    if (!advertDecided_) {
        advertDecided_ = true;
        skipThisAdvert_ = Chance(skipChance);
        // The earliest skip is half a second after this decision, plus a random part. Returning
        // false keeps LateUpdate calling each frame, so that skipAt_ is noticed as soon as it
        // passes.
        skipAt_ = now + 0.5 + random_.Value();
        if (!skipThisAdvert_) ++videosWatched_;
        return false;
    }
    if (!skipThisAdvert_ || now < skipAt_) return false;
    // Cleared first, so that one advert gets one attempt at skipping.
    skipThisAdvert_ = false;
    ++videosSkipped_;
    if (Chance(backKeyChance)) {
        scene().input().QueueBack();
        return true;
    }
    return Press(card->closeButton);
}

bool MenuAutoPlayer::ActOnGift() {
    const GiftControl* gift = GiftControl::instance;
    // No null check is needed: Showing found this instance earlier in the same LateUpdate.
    if (gift->opening()) return false;
    if (Shown(gift->GetGiftButton)) return Press(gift->GetGiftButton);
    if (!Shown(gift->GiftPlayButton)) return false;
    if (TeamPrize::Coins(scene()) >= TeamPrize::TOSS_COST && Chance(coinTossChance) &&
        Press(gift->GiftPlayButton2))
        return true;
    return Press(gift->GiftPlayButton);
}

bool MenuAutoPlayer::ActOnFreeTeam() {
    const FreeTeamGift* team = FreeTeamGift::instance;
    if (team->running()) return false;
    // This variant offers only the way back, and not before the reveal.
    if (team->rewardVariant()) return team->revealed() && Press(team->ObjBackButton);
    if (Shown(team->TossButton) && TeamPrize::Coins(scene()) >= TeamPrize::TOSS_COST)
        return Press(team->TossButton);
    if (Shown(team->CoinButtonObject) && Chance(againChance)) return Press(team->CoinButtonObject);
    if (Shown(team->BackButton)) return Press(team->BackButton);
    // Nothing it can pay for: it leaves by the back key.
    scene().input().QueueBack();
    return true;
}

bool MenuAutoPlayer::ActOnCoinToss() {
    const RotateCoin* toss = RotateCoin::instance;
    if (toss->tossing()) return false;
    // In order of preference: a toss it can pay for, then the coin button at againChance, then the
    // back button. The back key is the last resort, so the screen cannot hold it up for want of a
    // button.
    if (Shown(toss->TossButton) && TeamPrize::Coins(scene()) >= TeamPrize::TOSS_COST)
        return Press(toss->TossButton);
    if (Shown(toss->CoinButton) && Chance(againChance)) return Press(toss->CoinButton);
    if (Shown(toss->BackButton)) return Press(toss->BackButton);
    scene().input().QueueBack();
    return true;
}
