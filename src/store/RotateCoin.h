#pragma once

#include <string>

#include "core/TeamID.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"
#include "store/RetardedDiveID.h"

class GameObject;
class IAndroidBackButton;
class UIImage;
class UIText;

// The prize toss: for 100 coins a big coin is flipped between a random team (heads, left) and a
// random pack of dives (tails, right); the winner flies to the middle. The coins are taken and the
// prize given in one save step as the coin goes up, so leaving or a crash mid-flip loses nothing;
// a toss the player cannot pay for does not start and says what is missing. The very first toss
// wins the team.
class RotateCoin : public Component {
public:
    static RotateCoin* instance;

    GameObject* HeadH = nullptr;
    GameObject* TailT = nullptr;
    GameObject* TossButton = nullptr;
    GameObject* PlayButton = nullptr;
    GameObject* ShareButton = nullptr;
    GameObject* BackButton = nullptr;
    GameObject* Prize1 = nullptr;
    GameObject* Prize2 = nullptr;
    GameObject* Shadow = nullptr;
    GameObject* CoinButton = nullptr;
    GameObject* Txt1 = nullptr;
    GameObject* Txt2 = nullptr;
    UIText* IDText = nullptr;
    UIText* TryOrNew = nullptr;
    std::string sprite1 = "prizeCoverTeam";
    std::string sprite2 = "prizeCoverDive";
    std::string sp1;
    std::string sp2;
    Sequence seq2;
    Sequence mainSeq;
    // The coin (its faces swap as it turns about its horizontal axis) and the screen's root.
    GameObject* Head = nullptr;
    GameObject* screen = nullptr;
    std::string headsPicture = "storeCoin";
    std::string tailsPicture = "storeDive";
    TeamID currentTeam = TeamID::India;
    RetardedDiveID currentDive = RetardedDiveID::DIVE2;

    // Scene data: heights as fractions of the screen height.
    float prizeY = 0.6f;
    float coinRestY = 0.45f;
    float coinUpY = 0.55f;
    float shadowFromY = 0.75f;
    float shadowRestY = 0.33f;
    float shadowUpY = 0.3f;
    float tossButtonY = 0.1f;
    float coinRestScale = 0.15f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetState(int n);
    void ToggleActivate(bool em);
    void ChooseCurrentPrizes();

    // The dives and name of a dive prize.
    static int DiveCount(RetardedDiveID d);
    static std::string DiveName(RetardedDiveID d);
    static std::string DivePicture(RetardedDiveID d);

    bool tossing() const { return tossing_; }
    bool resultShown() const { return resultShown_; }
    bool wonTeam() const { return wonTeam_; }
    int tossesPaid() const { return tossesPaid_; }
    float coinAngle() const { return angle_; }

private:
    Routine Tossing();
    Routine TossingAgain();
    void Presenting();
    // Takes the coins and gives the prize: false (nothing changed) when the player cannot pay.
    bool PayAndAward();
    void Award();
    // The stored picture's own name, or the name itself: a reference, asked for at every frame.
    const std::string& Full(const std::string& name) const;

    IAndroidBackButton* back_ = nullptr;
    float angle_ = 0;
    bool tossing_ = false;
    bool resultShown_ = false;
    bool wonTeam_ = false;
    bool wonNew_ = false;
    int tossesPaid_ = 0;
};
