#include "store/AdvertCard.h"

#include <cmath>
#include <string>

#include "core/IAndroidBackButton.h"
#include "core/ITeamHandler.h"
#include "core/TeamID.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/services/LocalAdvertService.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "store/STI.h"
#include "ui/GUIControl.h"

namespace {

constexpr int FIRST_TEAM = 1;
constexpr int LAST_TEAM = 64;

}  // namespace

// The cast gives null for any other kind of service, and Update then does nothing.
void AdvertCard::Awake() {
    service_ = dynamic_cast<LocalAdvertService*>(scene().services().adverts);
}

void AdvertCard::OnBackKey() {
    // Only noted here; Update does the closing, so that hiding and reporting keep their order.
    if (shown_) closeRequested_ = true;
}

void AdvertCard::CloseButton() {
    if (shown_) closeRequested_ = true;
}

void AdvertCard::Update() {
    if (service_ == nullptr) return;
    if (service_->Presenting() && !shown_) ShowCard();
    if (!shown_) return;
    if (!service_->Presenting()) {
        HideCard();
        return;
    }
    // The card goes before the service reports, so the reward finds the screen below it in charge
    // again.
    if (closeRequested_) {
        HideCard();
        service_->Close();
        return;
    }
    // Unscaled, so that the countdown runs on while game time stands still.
    const float dt = scene().time().unscaledDeltaTime;
    // This step would end the advert, so the card is hidden before Advance, as for a close
    // request.
    if (service_->SecondsLeft() <= dt) {
        HideCard();
        service_->Advance(dt);
        return;
    }
    service_->Advance(dt);
    // Rounded up, so 4.2 s left reads 5, and the text is set only when the whole second changes.
    const int second = static_cast<int>(std::ceil(service_->SecondsLeft()));
    if (second != shownSecond_ && countdown != nullptr) {
        shownSecond_ = second;
        countdown->SetText((service_->PresentingRewarded() ? "REWARD IN " : "CLOSES IN ") +
                           std::to_string(second));
    }
}

void AdvertCard::ShowCard() {
    shown_ = true;
    closeRequested_ = false;
    shownSecond_ = -1;
    // On top of every screen until it closes: the back key and the touches are the card's alone, and
    // the screens coming up beneath it meanwhile (the game-over menu, a store offer) wait for it.
    scene().OpenOnTop(gameObject(), LAYER);

    // Every other card shows the dive store; the others a team the player has yet to collect.
    const bool diveCard = service_->cardsShown() % 2 == 0;
    std::string pictureName = "storeDive_x8";
    std::string title = "DIVE PACKS IN THE STORE";
    std::string line = "SLIDE IN SAFE WITH 3, 5 OR 8 DIVES";
    if (!diveCard) {
        const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
        const EconomyStore* economy = scene().services().economy;
        int id = FIRST_TEAM + service_->cardsShown() * 7 % (LAST_TEAM - FIRST_TEAM + 1);
        for (int tries = 0; tries <= LAST_TEAM && economy != nullptr; ++tries) {
            if (economy->GetBalance(STI::GetTeamID(static_cast<TeamID>(id))) < 1) break;
            id = id == LAST_TEAM ? FIRST_TEAM : id + 1;
        }
        const auto team = static_cast<TeamID>(id);
        if (teams != nullptr) {
            pictureName = teams->GetTeamStoreName(team);
            title = "COLLECT " + teams->GetTeamName(team) + "!";
        } else {
            title = "COLLECT A NEW TEAM!";
        }
        line = "WIN TEAMS IN THE TEAM TOSS";
    }
    if (picture != nullptr) {
        const std::string* full = GUIControl::FindStorePicture(pictureName);
        picture->picture = full != nullptr ? *full : pictureName;
    }
    if (headline != nullptr) headline->SetText(title);
    if (caption != nullptr) caption->SetText(line);
    if (card != nullptr) card->SetActive(true);
}

void AdvertCard::HideCard() {
    shown_ = false;
    closeRequested_ = false;
    if (card != nullptr) card->SetActive(false);
    scene().CloseOnTop(gameObject());
}
