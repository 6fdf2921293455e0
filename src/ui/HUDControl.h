#pragma once

#include <vector>

#include "core/IHUDControl.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class Analytics;
class GameObject;
class GST;
class IObjectiveScript;
class ISocialControl;

// The in-match display: score, runs required, balls left, the top line, the banner before each ball,
// the bottom panel and the six and dive buttons sliding in from the screen edge.
class HUDControl : public Component, public IHUDControl {
public:
    static HUDControl* instance;

    int totalRunsRequired = 0;
    int currentRuns = 0;
    int totalBalls = 0;
    int currentBall = 0;
    int OverallScore = 0;
    int saveHighScore = 0;
    float ExtraBowlingTime = 1;
    bool PanelActive = true;
    int posState = 0;
    float outPosition = 0;
    float inPosition = 0;
    float defOutPosLeft = 0;
    float defInPosLeft = 0;
    float defOutPosRight = 0;
    float defInPosRight = 0;
    Tween sixTween;
    Tween diveTween;

    // The display pieces, placed by the scene. `hud` is the group shown and hidden with the HUD.
    GameObject* hud = nullptr;
    GameObject* TopScore1 = nullptr;
    GameObject* ScoreTween = nullptr;
    GameObject* PerfectUI = nullptr;
    GameObject* currentScore = nullptr;
    GameObject* UpRequiredScore = nullptr;
    GameObject* UpBallLeft = nullptr;
    GameObject* NextTgt = nullptr;
    GameObject* SocialName = nullptr;
    GameObject* UP2 = nullptr;
    GameObject* sixButton = nullptr;
    GameObject* diveButton = nullptr;
    GameObject* panel = nullptr;
    GameObject* NT = nullptr;
    GameObject* pausebutton = nullptr;
    GameObject* underLine = nullptr;
    // Pieces that belong to play only: hidden under the level screen between overs (the score stays,
    // as the streak bonus counts into it there).
    std::vector<GameObject*> playOnly;
    // The plate's own copies of the runs required and the balls left.
    GameObject* up2Runs = nullptr;
    GameObject* up2Balls = nullptr;

    void Awake() override;
    void Start() override;
    // The power-shot key (S, a gamepad's right shoulder) presses the six button while it is offered.
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetHUDVariables(int totalRuns, int currRuns, int totalBall, int currBalls) override;
    void StoreHighscore(int newHighscore) override;
    void UpdateBalls(int b) override;
    void UpdateScore(int curr, int r) override;
    float ExtraTime() const override { return ExtraBowlingTime; }
    void ShowUPText() override;
    void ToggleSixButton(bool em) override;
    void ToggleDiveButton(bool em) override;
    void TogglePanel(bool em) override;
    void ToggleHUD(bool em) override;
    void ToggleHudOn(bool em) override;
    void ShowTutorial(int) override {}
    void ActiveIt() override { PanelActive = true; }

    // The settings' toggles: side buttons to the other edge, and the dive button on or off.
    void ToggleLeftRight();
    void OnOffDiveButton();

    // The banner sequence of the last ball (for its watchers).
    Sequence bannerSequence() const { return banner_; }

private:
    void FindCollaborators();
    void TakeSidePositions();
    void SlideIn(GameObject* button, Tween& slide, Ease ease);
    void SlideOut(GameObject* button, Tween& slide);
    void ShowBallsLeft();
    void ShowRunsRequired(int runs);
    void MovePanel(float y);
    int Score() const;
    void ShowTop(int high);

    Prefs prefs_;
    GST* gst_ = nullptr;
    ISocialControl* social_ = nullptr;
    IObjectiveScript* objectives_ = nullptr;
    Analytics* analytics_ = nullptr;
    Sequence banner_;
    int shownScore_ = 0;
    // The top line says "NEW TOP": true until a score at or below the top is shown again.
    bool showingNewTop_ = false;
    Tween panelMove_;
};
