#pragma once

#include <functional>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GameObject;
class IAdverts;
class IAndroidBackButton;
class UIText;

// The main menu shown with the game-over menu: three offers (a video for coins, a team toss, the
// prize) above the main menu buttons. It unfolds when shown; available offers pulse and bob, the
// others are dimmed and explain themselves in a sliding strip when tapped. A first-time player sees a
// finger on the prize (and then on the teams button), and the main buttons wait longer for it.
class GameMenu : public Component {
public:
    static GameMenu* instance;

    // The team toss and the review cost this many coins.
    static constexpr int TEAM_COST = 100;

    GameObject* MainMenu = nullptr;
    GameObject* VideoButton = nullptr;
    GameObject* TeamButton = nullptr;
    GameObject* PrizeButton = nullptr;
    GameObject* VideoImage = nullptr;
    GameObject* TeamImage = nullptr;
    GameObject* PrizeImage = nullptr;
    GameObject* UpDown = nullptr;
    UIText* UpDownText = nullptr;
    GameObject* Tap1 = nullptr;
    GameObject* Tap2 = nullptr;
    UIText* VideoText = nullptr;
    UIText* TeamText = nullptr;
    // The prize button's caption, from the prize clock ("WIN PRIZE", or "PRIZE" and the time left).
    UIText* PrizeText = nullptr;
    Sequence Seq1;
    Sequence Seq2;
    Sequence Seq3;
    Sequence Seq4;
    float time = 0.3f;

    // The offer actions, bound by the assembly.
    std::function<void()> onVideo;
    std::function<void()> onTeams;
    std::function<void()> onPrize;

    // Scene data: the scales and heights of the looks (heights as fractions of the screen height).
    float restScale = 0.4f;
    float pulseScale = 0.43f;
    float pulseHalf = 0.3f;
    float dimOpacity = 0.6f;
    float fadeTime = 0.2f;
    float imageLow = 0.31f;
    float imageHigh = 0.32f;
    float bobHalf = 0.4f;
    float stripShown = 0.3f;
    float stripHidden = 0;
    float stripMove = 0.5f;
    float stripWait = 0.5f;
    float unfoldTime = 0.5f;
    float mainMenuFrom = -0.2f;
    float mainMenuSlide = 0.7f;
    float hintTime = 4;
    float resetDelay = 0.7f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The taps of the three buttons: the offer when it is available, its explanation otherwise.
    void VideoPressed();
    void TeamPressed();
    void PrizePressed();

    // The explanations of the dimmed offers.
    void Vide();
    void Team();
    void Prize();
    void UpDownFun();
    void ImageTween();
    void Yoo();
    void DoThis();

    bool videoAvailable() const { return videoOn_; }
    bool teamAvailable() const { return teamOn_; }
    bool prizeAvailable() const { return prizeOn_; }
    bool mainMenuIn() const { return mainMenuIn_; }

private:
    void Shown();
    void SetMode(GameObject* button, GameObject* image, bool available);
    void AppendPulse(GameObject* button);
    // The pulse of the offers available now, from their rest scale.
    void Pulse();
    // Shows the finger on the offer for a first-time player; true when it did.
    bool TeamHint();
    bool PrizeHint();
    void Bob(bool second);
    bool VideoReady() const;
    bool TeamReady() const;
    bool PrizeReady() const;
    int Coins() const;

    Prefs prefs_;
    IAdverts* adverts_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    Vector3 mainMenuRest_{};
    bool restRecorded_ = false;
    bool videoOn_ = false;
    bool teamOn_ = false;
    bool prizeOn_ = false;
    bool mainMenuIn_ = false;
    bool shown_ = false;
};
