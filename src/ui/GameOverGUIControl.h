#pragma once

#include <string>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "ui/IOverGUIControl.h"

class GameObject;
class GST;
class IAndroidBackButton;
class ISoundControl;
class UIText;

// The game-over screen: the result revealed piece by piece, then at most one follow-up pop-up (the
// rate prompt, a share-your-score screen or the store offer), with the small counters that decide
// how often each comes.
class GameOverGUIControl : public Component, public IOverGUIControl {
public:
    static GameOverGUIControl* instance;

    // What the reveal chose to follow it with.
    enum class FollowUp { None, RatePrompt, FirstBigScore, NearRecord, NewRecord, StoreOffer };

    GameObject* Over1 = nullptr;
    GameObject* Over2 = nullptr;
    GameObject* Streak = nullptr;
    GameObject* Score = nullptr;
    UIText* TopScore = nullptr;
    GameObject* YouLose = nullptr;
    UIText* ActualScore = nullptr;
    UIText* UpText = nullptr;
    UIText* DownText = nullptr;
    GameObject* ShareScreen = nullptr;
    GameObject* StorePushScreen = nullptr;
    GameObject* Feedback = nullptr;
    UIText* vs = nullptr;
    float waitTime = 0.2f;
    float youLoseTime = 1.5f;
    float ScaleTime = 0.1f;
    UIText* WinStreak = nullptr;
    // The screen object that carries all of the above.
    GameObject* screen = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void SetState(int n) override;
    void SetScore(int n) override;
    void SetFieldName(const std::string& st) override;
    void SetWaitTime(float) override {}
    void KillAllTap() override {}

    FollowUp lastFollowUp() const { return lastFollowUp_; }
    // The share screen's close button.
    void CloseShareScreen();

private:
    Routine FirstState();
    FollowUp ChooseFollowUp(int loseCount, int rate, int globalRate);
    void ShowShareScreen(const char* title);
    void GrowAcross(GameObject* o);
    void SetBackState(int state) const;
    void FindCollaborators();

    GST* gst_ = nullptr;
    ISoundControl* sound_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    Prefs prefs_;
    FollowUp lastFollowUp_ = FollowUp::None;
};
