#pragma once

#include <string>
#include <vector>

#include "core/Prefs.h"
#include "core/TeamID.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"
#include "ui/IFreeTeamGift.h"

class GameObject;
class IAndroidBackButton;
class UIImage;
class UIText;

// The free-team screen: a spinning team picture that lands on a random team. Paid with 100 coins it
// is the team toss; without payment it is the new-team reward of a completed objective level. The
// coins are taken and the team given in one save step when the toss starts (a toss the player cannot
// pay for does not start and says what is missing); the spin only shows what was won, and the back
// key waits while it runs.
class FreeTeamGift : public Component, public IFreeTeamGift {
public:
    static FreeTeamGift* instance;

    TeamID currentTeam = TeamID::India;
    std::string sp1;
    UIImage* Prize = nullptr;
    UIText* itemText = nullptr;
    UIText* TeamNameText = nullptr;
    UIText* RandomText = nullptr;
    GameObject* RandomTextObject = nullptr;
    GameObject* TossButton = nullptr;
    GameObject* PlayButton = nullptr;
    GameObject* CoinButtonObject = nullptr;
    GameObject* ShareButton = nullptr;
    GameObject* Txt1 = nullptr;
    GameObject* Txt2 = nullptr;
    GameObject* Txt3 = nullptr;
    GameObject* BackButton = nullptr;
    GameObject* panel = nullptr;
    GameObject* PrizeObject = nullptr;
    GameObject* PrizeShadow = nullptr;
    GameObject* ObjBackButton = nullptr;
    GameObject* canvas_cdUI = nullptr;
    GameObject* objectiveText = nullptr;
    // The screen's root, shown and hidden with the screen.
    GameObject* screen = nullptr;
    // The flags the picture runs through while it spins, by picture name.
    std::vector<std::string> spinOrder;
    float spinStep = 0.2f;
    float tossButtonY = 0.1f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnBackKey() override;

    void SetState(int n) override;
    void ToggleActivate(bool em);
    // The paid toss (the toss button).
    void CoinButton();
    void OnPressedObjectiveReward() override;
    void ObjectiveBackButton();

    bool running() const { return running_; }
    bool revealed() const { return revealed_; }
    bool rewardVariant() const { return reward_; }
    int tossesPaid() const { return tossesPaid_; }

private:
    void Presenting();
    void Choose();
    void StartSpin();
    void StopSpin();
    // Spins down onto the prize, then reveals it.
    void Land();
    void Reveal();
    void ShowPicture(const std::string& name);
    void HideMenuItems(bool hide);

    Prefs prefs_;
    IAndroidBackButton* back_ = nullptr;
    bool spinning_ = false;
    float spinClock_ = 0;
    size_t spinIndex_ = 0;
    bool running_ = false;
    bool revealed_ = false;
    bool reward_ = false;
    bool wonNew_ = false;
    bool closeRequested_ = false;
    int backBefore_ = 0;
    int tossesPaid_ = 0;
    std::vector<GameObject*> hiddenItems_;
};
