#pragma once

#include <string>

#include "core/Prefs.h"
#include "core/SoundList.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"
#include "ui/IThirdUmpireControl.h"

class EconomyStore;
class GameObject;
class GST;
class IAndroidBackButton;
class ISoundControl;
class LevelGenerator;
class UIImage;

// The third umpire on the big screen: a pending banner and a short replay of bat, ball and stumps,
// then OUT or NOT OUT; after an OUT that was granted an offer, the review panel, and after a bought
// review the decision overturned. It shows the decision it is given and decides nothing itself.
class ThirdUmpireControl : public Component, public IThirdUmpireControl {
public:
    static ThirdUmpireControl* instance;

    // The coins a review costs.
    static constexpr int REVIEW_COINS = 100;
    // The backdrop while the decision is pending (and for OUT), and for NOT OUT.
    static constexpr Color PENDING_RED{255 / 255.0f, 81 / 255.0f, 81 / 255.0f, 1};
    static constexpr Color NOT_OUT_GREEN{31 / 255.0f, 158 / 255.0f, 58 / 255.0f, 1};

    GameObject* ThirdUmpire = nullptr;
    GameObject* DecisionPending = nullptr;
    GameObject* Review = nullptr;
    GameObject* Out = nullptr;
    GameObject* NotOut = nullptr;
    GameObject* ThirdUmpireAnim = nullptr;
    GameObject* Stump = nullptr;
    GameObject* Bat = nullptr;
    GameObject* Bowl = nullptr;
    GameObject* BowlShadow = nullptr;
    std::string brokenStump;
    std::string NormalStump;
    Sequence seq;
    Sequence seq1;
    GameObject* ThirdUmpireDRS = nullptr;
    // The display object that carries all of the above, and its backdrop.
    GameObject* display = nullptr;
    UIImage* backdrop = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void SetState(int n) override;
    void DRSCoinButton() override;
    void DRSViewAdButton() override;
    void DrsPanelActive();

    // The offer panel is up, waiting for the player's choice.
    bool OfferShown() const;
    // Coins the player holds (0 without an economy).
    int CoinBalance() const;

private:
    Routine ShowDescisionPending(bool em);
    Routine DecisionReview();
    Routine OfferAfterOut();
    void ShowNotOut();
    void ShowOut();
    // The bought review: the ball is closed and re-planned, and the overturned decision shown.
    void StartReview();
    void Pulse(GameObject* banner);
    // Shows o growing from nothing to its resting scale.
    void GrowFromNothing(GameObject* o, float restScale);
    void ShowBackdrop(Color c);
    void PlayClip(SoundList clip) const;
    void SetBackState(int state) const;
    void HideParts();
    void FindCollaborators();

    GST* gst_ = nullptr;
    LevelGenerator* levels_ = nullptr;
    ISoundControl* sound_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    Prefs prefs_;
};
