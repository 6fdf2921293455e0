#pragma once

#include <string>

#include "core/IStorePushControl.h"
#include "core/Prefs.h"
#include "core/TeamID.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"

class GameObject;
class IAndroidBackButton;
class StorePushItem;
class UIButton;
class UIImage;
class UIText;

// The store offer after a lost game, in two steps: first a team the player does not own is offered
// for a free trial ("TRY THE NEXT GAME WITH"); at the game over after that trial, the same team is
// offered to keep, with a bonus of 200 coins. Either way the trial ends there and the player's own
// team comes back, unless the bought team is taken from the celebration. The running trial is kept
// in the save, so that a restart neither loses it nor leaves an unowned team as the batting side.
class StorePushControl : public Component, public IStorePushControl {
public:
    static StorePushControl* instance;
    static constexpr int BONUS_COINS = 200;
    static constexpr int DRAWS = 10;

    GameObject* Price = nullptr;
    GameObject* Coin = nullptr;
    GameObject* StoreItmePush = nullptr;
    GameObject* sliderIn = nullptr;
    UIText* teamName = nullptr;
    UIImage* teamSprite = nullptr;
    TeamID currentTeamNumber = TeamID::RemoveAds;
    TeamID oldTeamNumber = TeamID::DEF;
    TeamID buyableTeam = TeamID::RemoveAds;
    UIButton* PickorBuy = nullptr;
    // The main button's face colour in each step.
    Color pick = Color::FromHex("#4A9BF0");
    Color buy = Color::FromHex("#2EAD4B");
    // What the main button says in each step.
    std::string pickLabel = "TRY IT";
    std::string buyLabel = "GET IT + 200";
    // The price line when the economy could not give the team.
    std::string notGivenLabel = "NOT AVAILABLE";
    UIImage* mainGuy = nullptr;
    UIText* UpText = nullptr;
    UIText* NameText = nullptr;
    UIText* PriceText = nullptr;
    std::string buystring = "BUY THIS TEAM NOW AND GET BONUS\n200";
    std::string pickstring = "TRY THE NEXT GAME WITH";
    std::string sprite;
    // The offer's own group.
    GameObject* screen = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBackKey() override;

    int TeamNumber() const override { return static_cast<int>(currentTeamNumber); }
    TeamID NewItem() const { return buyableTeam; }
    void ShowOffer() override;
    void Closebutton() override;
    bool IsShowing() const override;
    // The step on screen.
    bool showingBuyStep() const { return buyStep_; }
    // A trial has been accepted and its game not yet ended by an offer screen.
    bool trialRunning() const;

    void PlayPickClicked();

private:
    void ShowTrialStep();
    void ShowBuyStep();
    // The team tried has become the player's own meanwhile: the trial ends without a buy step.
    void EndOwnedTrial();
    void SetButtonLook(bool buying);
    void SelectBatsmen(TeamID t);
    void RevertUnownedBattingSide();
    void SetBackState(int state);
    void ShowScreen(bool on);

    Prefs prefs_;
    IAndroidBackButton* back_ = nullptr;
    bool buyStep_ = false;
};
