#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GameObject;
class IAdverts;
class IAndroidBackButton;
class ThirdUmpireControl;
class UIText;

// The review offer after a third-umpire OUT: pay 100 coins or watch a video to have the decision
// reviewed, or close it and lose the over. A button that cannot be used now stays dimmed and says
// why in a strip that slides up and back.
class DRSControl : public Component {
public:
    // Opacity of a button that cannot be used now.
    static constexpr float NOT_READY_OPACITY = 0.6f;

    GameObject* AdObject = nullptr;
    GameObject* CoinObject = nullptr;
    GameObject* UpDownTextPanel = nullptr;
    UIText* UpdownText = nullptr;
    Sequence Seq1;
    Sequence Seq3;

    void Awake() override;
    // The panel is shown: the buttons are judged ready or not.
    void OnEnable() override;
    void OnDisable() override;

    // The not-ready actions: they say why the button cannot be used.
    void AdButton();
    void CoinButton();
    // The player refuses the review: the over is lost.
    void CloseButton();

    bool adReady() const { return adReady_; }
    bool coinReady() const { return coinReady_; }

private:
    void OnCoinTap();
    void OnAdTap();
    void ShowMessage(const std::string& text);
    void Prepare(GameObject* button, bool ready);
    void FindCollaborators();

    IAdverts* adverts_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    bool adReady_ = false;
    bool coinReady_ = false;
};
