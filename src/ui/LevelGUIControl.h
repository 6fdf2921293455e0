#pragma once

#include <string>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"
#include "ui/ILevelGUIControl.h"

class GameObject;
class GST;
class ISocialControl;
class ISoundControl;
class TimeControl;

// The level screen between overs: the get-ready banner, the match caption and the menu buttons
// before a game's first over (it ends on the tap button), the celebration and streak bonus after a
// won over (the next over then starts by itself), and the leaderboard sign-in prompt. The keys reach its
// buttons through the KeyChoice the screen is built with.
class LevelGUIControl : public Component, public ILevelGUIControl {
public:
    // How much of the match plate's width the full names may take.
    static constexpr float FULL_NAMES_ROOM = 0.9f;
    static LevelGUIControl* instance;

    // The screen's group, shown and hidden with it; the pieces below are under it.
    GameObject* screen = nullptr;
    GameObject* Quad2 = nullptr;
    GameObject* GetReady = nullptr;
    GameObject* One = nullptr;
    GameObject* Level1 = nullptr;
    GameObject* TeamQuad = nullptr;
    GameObject* YouWon = nullptr;
    GameObject* TapButton = nullptr;
    GameObject* StoreButton = nullptr;
    GameObject* LeaderButton = nullptr;
    GameObject* SettingPlay = nullptr;
    GameObject* ObjectiveButton = nullptr;
    GameObject* Ticker = nullptr;
    GameObject* SignIn = nullptr;
    GameObject* WinStreaktext = nullptr;
    GameObject* WinNum = nullptr;
    GameObject* BonusPoint = nullptr;
    GameObject* BonusCoin = nullptr;
    GameObject* FingerPoint = nullptr;
    GameObject* nextMatch = nullptr;
    float t = 3;
    Sequence seq1;
    Sequence sequOn;
    float wT = 0;
    float ScaleTime = 0.2f;
    GameObject* vs = nullptr;
    bool win = false;
    float waitTime = 0.15f;
    bool showTap = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetState(int n) override;
    void SetScore(int) override {}
    void SetFieldName(const std::string& st) override;
    void SetWaitTime(float wt) override { wT = wt; }
    void KillAllTap() override;

    // The tap button: the over starts.
    void StartGame();
    // The sign-in prompt's answers: sign in, or no thanks.
    void SignInHere();
    void ResumeSequence();

    // The prompt is up and the sequence waits for its answer.
    bool waitingForSignIn() const { return waitingForSignIn_; }
    int state() const { return state_; }
    // The menu buttons have slid in: the level screen is whole.
    bool menuIn() const { return menuIn_; }

private:
    void FindCollaborators();
    void StopAll();
    void HideAllPieces();
    void ButtonsAway(int n);
    void Common();
    void BuildButtonSequence(bool afterPrompt);
    void SequenceDone();
    void WonOver();
    void Hide();
    bool ObjectivesButtonOn() const;
    void PulseTwice(GameObject* o, float to, float each);

    Prefs prefs_;
    GST* gst_ = nullptr;
    TimeControl* time_ = nullptr;
    ISocialControl* social_ = nullptr;
    ISoundControl* sound_ = nullptr;
    Sequence common_;
    Sequence away_;
    int state_ = -1;
    bool waitingForSignIn_ = false;
    bool menuIn_ = false;
};
