/*
 * Runs a spinning team picture that stops on a randomly chosen team, either for coins or as a
 * reward. SetState drives the paid toss: Presenting picks the team, CoinButton takes the coins and
 * awards it, Land shrinks the picture and Reveal shows the result. OnPressedObjectiveReward picks
 * and awards by itself, then shares Land and Reveal, and ObjectiveBackButton closes that variant.
 * running_ marks a toss under way and blocks a second start; reward_ tells the two variants apart.
 */
#include "store/FreeTeamGift.h"

#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "core/ITeamHandler.h"
#include "core/Keys.h"
#include "core/MotionSetting.h"
#include "core/Store.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/SaveBatch.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "services/Analytics.h"
#include "store/RotateCoin.h"
#include "store/TeamPrize.h"
#include "ui/GUIControl.h"
#include "ui/LevelGUIControl.h"

FreeTeamGift* FreeTeamGift::instance = nullptr;

namespace {

constexpr float SPIN_DOWN_SECONDS = 3;
constexpr float LAND_SECONDS = 1;
const Vector3 SPIN_PRIZE_SCALE{0.7f, 0.7f, 1};
const Vector3 SPIN_SHADOW_SCALE{0.8f, 0.7f, 1};
const Vector3 LAND_PRIZE_SCALE{0.5f, 0.5f, 1};
const Vector3 LAND_SHADOW_SCALE{0.6f, 0.5f, 1};
constexpr float TOSS_BUTTON_MOVE = 0.5f;

// Screen parts may be left unset; a null one is skipped.
void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

}  // namespace

void FreeTeamGift::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
}

void FreeTeamGift::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Switches the paid toss's buttons and captions together with the particles. Txt3, the random text
// and the reward's own back button are not in this set and are switched separately.
void FreeTeamGift::ToggleActivate(bool em) {
    for (GameObject* o : {TossButton, PlayButton, CoinButtonObject, ShareButton, Txt1, Txt2, BackButton})
        Show(o, em);
    if (TimeControl::instance != nullptr) TimeControl::instance->ParticleToggle(em);
}

// -1 leaves the screen, 1 presents an offer, 2 reveals a running toss at once and 3 tosses again.
// Any other value only brings the screen up with its buttons hidden.
void FreeTeamGift::SetState(int n) {
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    if (n == -1) {
        // The reward variant has its own way out, which refuses while the spin runs, so -1 cannot
        // close it before the reveal.
        if (reward_) {
            ObjectiveBackButton();
            return;
        }
        // The two toss screens share the back key's state: leaving one leaves the other.
        if (RotateCoin::instance != nullptr) RotateCoin::instance->SetState(-1);
        ToggleActivate(false);
        StopSpin();
        scene().tweens().KillTarget(PrizeObject);
        scene().tweens().KillTarget(PrizeShadow);
        running_ = false;
        Show(screen, false);
        return;
    }
    // Read before the screen is shown, since afterwards it would always be active and the captions
    // would never be reset.
    const bool wasShown = screen != nullptr && screen->activeSelf();
    Show(screen, true);
    ToggleActivate(false);
    if (!wasShown) {
        // The screen comes up: its caption and the spinning flags.
        if (RandomText != nullptr) RandomText->SetText("GET READY FOR A NEW TEAM!");
        Show(RandomTextObject, true);
        Show(Txt3, true);
        if (itemText != nullptr) itemText->SetText("");
        if (TeamNameText != nullptr) TeamNameText->SetText("");
        StartSpin();
    }
    switch (n) {
        case 1:
            Presenting();
            break;
        case 2:
            // Only a toss that was paid for lands: the reveal shows what the toss already gave.
            if (running_) Reveal();
            break;
        case 3:
            if (running_) break;
            revealed_ = false;
            StartSpin();
            // Presenting must come before CoinButton: it chooses the new team that CoinButton then
            // awards. The toss button it brings up is hidden again because this toss is paid for
            // at once; CoinButton shows it again when coins are short.
            Presenting();
            Show(TossButton, false);
            CoinButton();
            break;
        default:
            break;
    }
}

void FreeTeamGift::Choose() {
    currentTeam = TeamPrize::Choose(scene().random());
    const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
    const std::string name = teams != nullptr ? teams->GetTeamStoreName(currentTeam) : "";
    const std::string* full = GUIControl::FindStorePicture(name);
    // A name with no store picture is kept as it is, so sp1 still holds something to show.
    sp1 = full != nullptr ? *full : name;
}

void FreeTeamGift::Presenting() {
    prefs_.Set(Keys::TapSecTime, 1);
    revealed_ = false;
    Choose();
    // The offer shows its way back beside the toss, as the reveal does.
    Show(TossButton, true);
    Show(BackButton, true);
    if (TossButton != nullptr) {
        const Vector3 at = TossButton->transform.localPosition;
        const float h = scene().screenSize().y;
        // The button slides up from below the middle: with tossButtonY 0.1 and a screen 800 high,
        // from y = -80 to y = 80. Its x and z stay as they were.
        TossButton->transform.localPosition = Vector3{at.x, -tossButtonY * h, at.z};
        scene()
            .tweens()
            .LocalMove(TossButton->transform, Vector3{at.x, tossButtonY * h, at.z},
                       MotionTime(scene(), TOSS_BUTTON_MOVE))
            .SetTarget(TossButton);
    }
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::COIN_TOSS);
}

// Checks the balance, takes the coins, awards the team, and only then touches the counters and the
// screen. The inner block ends the save batch before the spin starts.
void FreeTeamGift::CoinButton() {
    if (running_) return;
    const int coins = TeamPrize::Coins(scene());
    if (coins < TeamPrize::TOSS_COST) {
        // Nothing is taken: say what is missing, and the toss button stays for later.
        if (RandomText != nullptr) RandomText->SetText(TeamPrize::CoinsToGo(coins));
        Show(RandomTextObject, true);
        Show(TossButton, true);
        return;
    }
    EconomyStore* economy = scene().services().economy;
    {
        // The coins and the team are one save step: a crash leaves both or neither.
        const SaveBatch batch(scene().services().prefs);
        // If the coins cannot be taken, it returns before the award, so no team is given unpaid.
        if (economy == nullptr || !economy->Take(Store::GOLD_COIN_ID, TeamPrize::TOSS_COST)) return;
        const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
        // The result is kept for Reveal, which runs seconds later and could no longer tell a new
        // team from one already owned.
        wonNew_ = TeamPrize::Award(scene(), currentTeam,
                                   teams != nullptr ? teams->GetTeamShortName(currentTeam) : "");
    }
    ++tossesPaid_;
    // The counter bar shows the coins the toss took.
    if (GUIControl::instance != nullptr) GUIControl::instance->SwitchCD(2);
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::TEMP);
    // While the flags spin to the prize the back key waits, and so does its button.
    Show(TossButton, false);
    Show(BackButton, false);
    Land();
}

void FreeTeamGift::Land() {
    // Set before anything moves: from here CoinButton, state 3 and the objective reward refuse to
    // start another toss.
    running_ = true;
    Show(Txt3, false);
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::CoinToss);
    Tweens& tweens = scene().tweens();
    if (PrizeObject != nullptr)
        tweens.Scale(PrizeObject->transform, SPIN_PRIZE_SCALE, MotionTime(scene(), SPIN_DOWN_SECONDS))
            .SetTarget(PrizeObject);
    GameObject* last = PrizeShadow != nullptr ? PrizeShadow : PrizeObject;
    const Vector3 lastScale = PrizeShadow != nullptr ? SPIN_SHADOW_SCALE : SPIN_PRIZE_SCALE;
    if (last == nullptr) {
        Invoke("Reveal", SPIN_DOWN_SECONDS, [this] { Reveal(); });
        return;
    }
    if (PrizeShadow != nullptr)
        tweens.Scale(PrizeShadow->transform, lastScale, MotionTime(scene(), SPIN_DOWN_SECONDS))
            .SetTarget(PrizeShadow);
    // The reveal waits the plain 3 seconds, not for the tween, whose length goes through
    // MotionTime. It therefore also comes when there is no picture to shrink.
    Invoke("Reveal", SPIN_DOWN_SECONDS, [this] { Reveal(); });
}

void FreeTeamGift::Reveal() {
    // Reached from the timer and from state 2; a call with no toss running changes nothing.
    if (!running_) return;
    running_ = false;
    revealed_ = true;
    // State 2 can get here ahead of the timer. A call left waiting could end a later toss too
    // early.
    CancelInvoke("Reveal");
    // The spin stops before the prize picture is set, or Update would soon replace it with the
    // next flag.
    StopSpin();
    ShowPicture(sp1);
    const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
    // A new team reads "NEW ITEM" in both variants. One already owned reads "BAD LUCK !!" as a
    // reward and "TRY AGAIN?" after a paid toss.
    if (itemText != nullptr)
        itemText->SetText(wonNew_ ? "NEW ITEM" : (reward_ ? "BAD LUCK !!" : "TRY AGAIN?"));
    if (TeamNameText != nullptr)
        TeamNameText->SetText(teams != nullptr ? teams->GetTeamName(currentTeam) : "");
    Show(RandomTextObject, false);
    Tweens& tweens = scene().tweens();
    if (PrizeObject != nullptr)
        tweens.Scale(PrizeObject->transform, LAND_PRIZE_SCALE, MotionTime(scene(), LAND_SECONDS))
            .SetEase(Ease::OutBounce)
            .SetTarget(PrizeObject);
    if (PrizeShadow != nullptr)
        tweens.Scale(PrizeShadow->transform, LAND_SHADOW_SCALE, MotionTime(scene(), LAND_SECONDS))
            .SetEase(Ease::OutBounce)
            .SetTarget(PrizeShadow);
    if (TimeControl::instance != nullptr) TimeControl::instance->ParticleToggle(true);
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::NotOut);
    // A reward ends here: it sends no toss event, offers no further toss and leaves the back key
    // in TEMP until ObjectiveBackButton restores it.
    if (reward_) {
        Show(Txt1, true);
        Show(Txt2, true);
        Show(ObjBackButton, true);
        Show(objectiveText, false);
        return;
    }
    if (Analytics::instance != nullptr) Analytics::instance->SendEvent(AnalKeys::CoinTossed, -10);
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::COIN_TOSS);
    for (GameObject* o : {PlayButton, ShareButton, BackButton, Txt1, Txt2}) Show(o, true);
    // The balance is read again after the cost was taken, so another toss is offered only if it
    // can be paid.
    Show(CoinButtonObject, TeamPrize::Coins(scene()) >= TeamPrize::TOSS_COST);
}

void FreeTeamGift::OnPressedObjectiveReward() {
    if (running_ || reward_) return;
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    reward_ = true;
    // Remembered before TEMP replaces it, so that closing can put it back; 0 when there is no
    // back-button object.
    backBefore_ = back_ != nullptr ? back_->GetCurrentState() : 0;
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::TEMP);
    HideMenuItems(true);
    const bool wasShown = screen != nullptr && screen->activeSelf();
    Show(screen, true);
    ToggleActivate(false);
    // The flags are also restarted when the screen was already up but standing still, as after an
    // earlier reveal.
    if (!wasShown || !spinning_) {
        if (RandomText != nullptr) RandomText->SetText("GET READY FOR A NEW TEAM!");
        Show(RandomTextObject, true);
        StartSpin();
    }
    if (itemText != nullptr) itemText->SetText("");
    if (TeamNameText != nullptr) TeamNameText->SetText("");
    Show(objectiveText, true);
    Show(panel, true);
    // The team must be chosen before the award below, which gives currentTeam.
    Choose();
    {
        const SaveBatch batch(scene().services().prefs);
        const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
        wonNew_ = TeamPrize::Award(scene(), currentTeam,
                                   teams != nullptr ? teams->GetTeamShortName(currentTeam) : "");
    }
    Land();
}

void FreeTeamGift::ObjectiveBackButton() {
    if (!reward_ || running_) return;
    reward_ = false;
    revealed_ = false;
    closeRequested_ = false;
    ToggleActivate(false);
    StopSpin();
    Show(panel, false);
    Show(ObjBackButton, false);
    HideMenuItems(false);
    Show(screen, false);
    // Restored only while the state is still TEMP, so a state set by something else in the
    // meantime is kept.
    if (back_ != nullptr && back_->GetCurrentState() == IAndroidBackButton::TEMP)
        back_->SetCurrentState(backBefore_);
}

void FreeTeamGift::OnBackKey() {
    // Acted on in Update, after every other object has seen this key with the state it came in.
    if (reward_ && revealed_) closeRequested_ = true;
}

// Hides the menu parts behind the reward and later brings back just those it hid. A part that was
// already inactive is not recorded, so closing the reward does not make it appear.
void FreeTeamGift::HideMenuItems(bool hide) {
    if (!hide) {
        for (GameObject* o : hiddenItems_) Show(o, true);
        hiddenItems_.clear();
        return;
    }
    hiddenItems_.clear();
    std::vector<GameObject*> items{canvas_cdUI};
    if (const LevelGUIControl* level = LevelGUIControl::instance) {
        items.insert(items.end(), {level->TapButton, level->SettingPlay, level->StoreButton,
                                   level->LeaderButton, level->ObjectiveButton, level->Ticker});
    }
    for (GameObject* o : items) {
        if (o == nullptr || !o->activeSelf()) continue;
        o->SetActive(false);
        hiddenItems_.push_back(o);
    }
}

void FreeTeamGift::StartSpin() {
    spinning_ = true;
    spinClock_ = 0;
    // The clock restarts but the index is kept, so a new spin goes on from the flag where the last
    // one stopped. The modulo keeps the index in range if the list has become shorter.
    if (!spinOrder.empty()) ShowPicture(spinOrder[spinIndex_ % spinOrder.size()]);
}

void FreeTeamGift::StopSpin() {
    spinning_ = false;
}

void FreeTeamGift::ShowPicture(const std::string& name) {
    if (Prize == nullptr) return;
    const std::string* full = GUIControl::FindStorePicture(name);
    Prize->picture = full != nullptr ? *full : name;
}

void FreeTeamGift::Update() {
    if (closeRequested_) {
        closeRequested_ = false;
        ObjectiveBackButton();
    }
    if (!spinning_ || spinOrder.empty()) return;
    spinClock_ += scene().time().deltaTime;
    // A long frame moves on several flags: with a step of 0.2, a frame of 0.5 s advances two and
    // carries 0.1 s over. spinStep must be above zero for the loop to end.
    while (spinClock_ >= spinStep) {
        spinClock_ -= spinStep;
        spinIndex_ = (spinIndex_ + 1) % spinOrder.size();
        ShowPicture(spinOrder[spinIndex_]);
    }
}
