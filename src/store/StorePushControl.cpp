/*
 * Runs the offer as a cycle over two game-overs. ShowOffer draws a team when none is on trial;
 * accepting it stores the trial and changes the batting side, and the next ShowOffer finds that
 * team in currentTeamNumber and offers it to keep. Closebutton ends the buy step, whether the team
 * was taken or refused, and hands over to the celebration in StorePushItem after a purchase.
 * RemoveAds stands for "no team" throughout, and a stored trial of 0 for "no trial".
 */
#include "store/StorePushControl.h"

#include "core/IAndroidBackButton.h"
#include "core/Keys.h"
#include "core/Store.h"
#include "levels/TeamHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "store/STI.h"
#include "store/StorePurchase.h"
#include "store/StorePushItem.h"
#include "ui/GUIControl.h"

StorePushControl* StorePushControl::instance = nullptr;

namespace {

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

EconomyStore* Economy(Scene& scene) {
    return scene.services().economy != nullptr ? scene.services().economy : EconomyStore::instance;
}

bool Owned(Scene& scene, TeamID t) {
    const EconomyStore* economy = Economy(scene);
    // Without an economy no team counts as owned.
    return economy != nullptr && economy->GetBalance(STI::GetTeamID(t)) > 0;
}

bool Playable(int value) {
    // Guards the casts from stored numbers: only values above RemoveAds and below TEAM_COUNT
    // become a team.
    return value > static_cast<int>(TeamID::RemoveAds) && value < TEAM_COUNT;
}

}  // namespace

void StorePushControl::Awake() {
    instance = this;
    // Set here because Start reads the stored trial through it.
    prefs_ = Prefs(scene().services().prefs);
}

void StorePushControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StorePushControl::Start() {
    const int trial = prefs_.Get(Keys::StorePushTrialTeam);
    if (Playable(trial)) {
        // Picks up a trial that was running when the game was last closed, so the next ShowOffer
        // goes to the buy step. An unusable old team falls back to DEF.
        currentTeamNumber = static_cast<TeamID>(trial);
        const int old = prefs_.Get(Keys::StorePushOldTeam);
        oldTeamNumber = Playable(old) ? static_cast<TeamID>(old) : TeamID::DEF;
    } else if (trial != 0) {
        // A stored value that names no playable team is cleared; otherwise trialRunning would stay
        // true with no team behind it.
        prefs_.Set(Keys::StorePushTrialTeam, 0);
    }
    // Comes after the trial is restored, as the check compares the batting side with
    // currentTeamNumber and may fall back on oldTeamNumber.
    RevertUnownedBattingSide();
}

void StorePushControl::ShowScreen(bool on) {
    Show(screen, on);
    // Up, the offer is on top of the game-over screens: the back key and the touches are its own, and
    // what comes up beneath it meanwhile (the game-over menu) waits.
    if (screen == nullptr) return;
    if (on) {
        scene().OpenOnTop(*screen);
    } else {
        scene().CloseOnTop(*screen);
    }
}

void StorePushControl::OnBackKey() {
    if (IsShowing()) Closebutton();
}

void StorePushControl::RevertUnownedBattingSide() {
    const TeamHandler* teams = TeamHandler::instance;
    if (teams == nullptr) return;
    const TeamID batting = teams->GetStoredBatsmen();
    // A running trial bats with a team the player does not own, until its game is over.
    if (trialRunning() && batting == currentTeamNumber) return;
    if (batting == TeamID::DEF || Owned(scene(), batting)) return;
    // The team from before the trial is preferred, but only while a trial is stored and that team
    // is owned. In the other cases DEF takes over, which needs no ownership.
    SelectBatsmen(trialRunning() && Owned(scene(), oldTeamNumber) ? oldTeamNumber : TeamID::DEF);
}

bool StorePushControl::trialRunning() const {
    return prefs_.Get(Keys::StorePushTrialTeam) != 0;
}

bool StorePushControl::IsShowing() const {
    return screen != nullptr && screen->activeInHierarchy();
}

void StorePushControl::SetBackState(int state) {
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    if (back_ != nullptr) back_->SetCurrentState(state);
}

void StorePushControl::SelectBatsmen(TeamID t) {
    if (TeamHandler* teams = TeamHandler::instance) teams->SelectBatsmenTeam(t);
}

void StorePushControl::SetButtonLook(bool buying) {
    if (PickorBuy == nullptr) return;
    if (auto* face = PickorBuy->gameObject().GetComponent<UIImage>()) face->color = buying ? buy : pick;
    if (UIText* label = UIBuilder::LabelOf(*PickorBuy)) label->SetText(buying ? buyLabel : pickLabel);
}

void StorePushControl::ShowOffer() {
    if (IsShowing()) return;
    // The celebration of an earlier purchase hid the offer's own panel.
    Show(sliderIn, true);
    // Ownership is asked first, because the team on trial may have been acquired elsewhere since
    // the trial began, and offering it again would be pointless.
    if (currentTeamNumber != TeamID::RemoveAds && Owned(scene(), currentTeamNumber)) {
        EndOwnedTrial();
    } else if (currentTeamNumber != TeamID::RemoveAds) {
        ShowBuyStep();
    } else {
        ShowTrialStep();
    }
}

void StorePushControl::ShowBuyStep() {
    buyStep_ = true;
    SetBackState(IAndroidBackButton::STORE_PUSH);
    ShowScreen(true);
    Show(Price, true);
    Show(Coin, true);
    SetButtonLook(true);
    if (NameText != nullptr) NameText->SetText(TeamHandler::DisplayName(currentTeamNumber));
    if (UpText != nullptr) UpText->SetText(buystring);
    const std::string* picture = GUIControl::FindStorePicture(TeamHandler::StoreName(currentTeamNumber));
    sprite = picture != nullptr ? *picture : std::string();
    if (mainGuy != nullptr) mainGuy->picture = sprite;
    if (PriceText != nullptr) PriceText->SetText("+" + std::to_string(BONUS_COINS));
    // The team moves from currentTeamNumber to buyableTeam, which purchase, close and celebration
    // read. This comes last because the name and picture above still need currentTeamNumber. The
    // stored trial stays until Closebutton, so a restart during this step leads to the same offer
    // again.
    buyableTeam = currentTeamNumber;
    currentTeamNumber = TeamID::RemoveAds;
}

void StorePushControl::EndOwnedTrial() {
    // Nothing to sell; the player bats on with the team, which is theirs now.
    prefs_.Set(Keys::StorePushTrialTeam, 0);
    // With no team left here, the next ShowOffer draws a new one.
    currentTeamNumber = TeamID::RemoveAds;
    buyStep_ = false;
    SetBackState(IAndroidBackButton::GAME_OVER);
}

void StorePushControl::ShowTrialStep() {
    TeamID drawn = TeamID::RemoveAds;
    // Draws are independent and may repeat, so the loop is capped instead of running until it
    // finds a team. If half of the teams were unsuitable, ten misses in a row would come about
    // once in 1024 offers.
    for (int i = 0; i < DRAWS; ++i) {
        const auto t = static_cast<TeamID>(scene().random().Range(0, TEAM_COUNT));
        if (t == TeamID::RemoveAds || t == TeamID::DEF || Owned(scene(), t)) continue;
        drawn = t;
        break;
    }
    if (drawn == TeamID::RemoveAds) {
        // Nothing to offer: the game-over menu takes the back key again.
        SetBackState(IAndroidBackButton::GAME_OVER);
        return;
    }
    buyStep_ = false;
    SetBackState(IAndroidBackButton::STORE_PUSH);
    ShowScreen(true);
    // Kept after the offer is accepted; it is what makes the next ShowOffer a buy step.
    currentTeamNumber = drawn;
    const std::string* picture = GUIControl::FindStorePicture(TeamHandler::StoreName(drawn));
    sprite = picture != nullptr ? *picture : std::string();
    if (mainGuy != nullptr) mainGuy->picture = sprite;
    Show(Price, false);
    Show(Coin, false);
    SetButtonLook(false);
    if (UpText != nullptr) UpText->SetText(pickstring);
    if (NameText != nullptr) NameText->SetText(TeamHandler::DisplayName(drawn));
    if (PriceText != nullptr) PriceText->SetText("");
}

void StorePushControl::PlayPickClicked() {
    if (!IsShowing()) return;
    if (!buyStep_) {
        if (currentTeamNumber == TeamID::RemoveAds) return;
        const TeamHandler* teams = TeamHandler::instance;
        // Read before SelectBatsmen below replaces the stored side. Closebutton gives this team
        // back when the trial ends.
        oldTeamNumber = teams != nullptr ? teams->GetStoredBatsmen() : TeamID::DEF;
        const TeamID trial = currentTeamNumber;
        // The trial and the batting side are kept together.
        StorePurchase::Run(scene(), [&] {
            prefs_.Set(Keys::StorePushOldTeam, static_cast<int>(oldTeamNumber));
            prefs_.Set(Keys::StorePushTrialTeam, static_cast<int>(trial));
            SelectBatsmen(trial);
        });
        SetBackState(IAndroidBackButton::GAME_OVER);
        ShowScreen(false);
        return;
    }
    const TeamID bought = buyableTeam;
    bool given = false;
    StorePurchase::Run(scene(), [&] {
        EconomyStore* economy = Economy(scene());
        // The team comes first and its result decides the rest: when it fails, the bonus, the
        // close and the end of the trial are all skipped.
        given = economy != nullptr && economy->Give(STI::GetTeamID(bought), 1);
        if (!given) return;
        economy->Give(Store::GOLD_COIN_ID, BONUS_COINS);
        // Closing inside the batch saves the end of the trial and the return of the old batting
        // side along with the new team and coins.
        Closebutton();
    });
    // Nothing was given: no bonus and no celebration; the close button ends the trial.
    if (!given) {
        // The screen and buyStep_ stay as they were, so another press tries again.
        if (PriceText != nullptr) PriceText->SetText(notGivenLabel);
        Show(Coin, false);
        return;
    }
    // Closebutton leaves the offer's texts, its picture and buyableTeam alone, so the celebration
    // can still copy the first two and ask NewItem for the team.
    if (teamName != nullptr && NameText != nullptr) teamName->SetText(NameText->text);
    if (teamSprite != nullptr && mainGuy != nullptr) teamSprite->picture = mainGuy->picture;
    Show(sliderIn, false);
    if (StoreItmePush != nullptr) {
        if (auto* item = StoreItmePush->GetComponent<StorePushItem>()) item->Show();
    }
}

void StorePushControl::Closebutton() {
    SetBackState(IAndroidBackButton::GAME_OVER);
    // Closing the trial step has nothing to undo, since nothing is stored until the offer is
    // accepted; the drawn team is simply forgotten below.
    if (buyStep_) {
        buyStep_ = false;
        // The trial ends: the player's own team comes back, unless another was taken meanwhile.
        const TeamHandler* teams = TeamHandler::instance;
        StorePurchase::Run(scene(), [&] {
            // For example, with team A before the trial and B on trial, A returns only if B is
            // still batting; a player who has since chosen C keeps C.
            if (teams != nullptr && teams->GetStoredBatsmen() == buyableTeam) SelectBatsmen(oldTeamNumber);
            prefs_.Set(Keys::StorePushTrialTeam, 0);
        });
    }
    currentTeamNumber = TeamID::RemoveAds;
    ShowScreen(false);
}
