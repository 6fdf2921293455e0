#pragma once

#include <array>
#include <vector>

#include "core/AnalKeys.h"
#include "core/Prefs.h"
#include "core/StressData.h"
#include "platform/runtime/Component.h"

class IAnalytics;
class IAndroidBackButton;
class ICamera;
class IGUIControl;
class IMeterUIscript;
class IObjectiveScript;
class ISaveObjectiveData;
class ISocialControl;
class ISoundControl;
class ITeamHandler;
class ILevelGenerator;
class OverLog;
class ITimeControl;

// The game-state controller: the spine of the match. It runs the work of each state, carries the
// player's game from over to over (score, win streak, adaptive level, perfect runs) and never moves
// anything on the field itself.
class GST : public Component {
public:
    static constexpr int GAME_START = 1;
    // AutoPlayer has its own LEVEL_STATE constant of 2, which does not follow a renumbering here.
    static constexpr int GAME_LEVEL = 2;
    static constexpr int GAME_PLAY = 3;
    static constexpr int GAME_PAUSE = 4;
    static constexpr int GAME_OVER = 5;
    static constexpr int GAME_WON = 6;
    static constexpr int GAME_THIRD_UMPIRE_NOT_OUT = 7;
    static constexpr int GAME_THIRD_UMPIRE_OUT = 8;

    // Can be null: OverLog tests it before use, and without a controller an ended over keeps a
    // streak and score of 0.
    static GST* instance;

    IGUIControl* gui = nullptr;
    ICamera* cam = nullptr;
    int currentState = GAME_START;
    float currentLevel = -1;
    int NumOfWins = 0;
    std::vector<StressData> stressTable;
    float redraws = 0;
    float thresholdBadLevel = 0.4f;
    float thresholdMediumLevel = 0.2f;
    float thresholdGoodLevel = 0.1f;
    int currentSlopeNo = 0;
    int currentQRNo = 0;
    int happyness = 0;
    int qrCount = 0;
    std::array<int, 3> maxLevelList{2, 5, 7};
    int currentMaxNo = 0;
    std::array<float, 3> slopeList{1.0f, 0.5f, 1.5f};
    std::array<float, 3> qrList{3.0f, 2.0f, 5.0f};
    std::array<float, 3> dropsTo{0, 0, 0};
    int currentDropTo = 0;
    int powerShotThreshold = 1;
    int currentPerfectRuns = 0;
    bool firstTime = true;
    bool inGame = true;
    bool inMatch = true;
    int matchNumber = 0;
    bool wonLastMatch = false;
    int firstEverPlayed = 0;
    int firstEverWon = 0;
    int firstEverLost = 0;
    bool showSixButton = false;
    int totalScore = 0;
    bool gameLost = false;
    // The game built again in the same launch (after a kept run was watched): its intro and title
    // card were seen, so its first game opens on the level screen at once.
    bool introSeen = false;
    bool checkForDive = true;
    bool showPanel = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int CurrentState() const { return currentState; }
    // Stores the state and runs its entry work.
    void SetState(int n);
    void GoToThirdUmpire(bool isOut);
    void GoBackToGame();
    void GoToGameOver();
    void DRS();
    void ShowPanel() { ReallyShowPanel(true); }
    void ReallyShowPanel(bool em);
    void GameOverScreenDone();
    void BoolFirstTime() { firstTime = true; }

    void UpdateScore(int n) { totalScore += n; }
    int GetScore() const { return totalScore; }
    // Adds to the streak and does not set it: passing 1 turns 3 into 4. Going back to zero is left
    // to StreakToZero.
    void UpdateStreak(int n) { NumOfWins += n; }
    int GetStreak() const { return NumOfWins; }
    void StreakToZero() { NumOfWins = 0; }
    void RedrawnOver(float balls);
    void redrawnOver(float balls) { RedrawnOver(balls); }

    void IncrementPerfectRuns();
    int GetTotalPerfectRuns() const { return currentPerfectRuns; }
    void ResetPerfectRuns() { currentPerfectRuns = 0; }
    bool ShouldSpawnPowerUp();
    // Changes only the flag; the count of perfect runs stays until ResetPerfectRuns.
    void SetPowerShot(bool em) { showSixButton = em; }
    bool HasPowerShot() const { return showSixButton; }

    // The number of star fielders for a win streak.
    static int StarLevel(int wins);
    // The difficulty row the adaptive level selects (row 0 outside the table).
    int LevelRow() const;
    void CalculateLevel();
    void resetLevels();
    void ShowLevelData(bool em);

    // Games started since launch (the first is 1).
    int gamesSinceLaunch() const { return gamesSinceLaunch_; }

    // The over of the level screen up now, as the save keeps it: where the random draws and the
    // adaptive difficulty stood when it was drawn. Empty outside the level screen.
    std::string LevelToResume() const;
    // Keeps it in the save (the game is set aside and will be built again from the save, to show
    // this same over); nothing outside the level screen.
    void KeepLevelForReturn();

private:
    void SwitchState(int curr);
    void GameStart();
    void StartGameLevel();
    void GameLevel();
    void GamePlay();
    void GamePause() {}
    void GameOver();
    void GameWon();
    void GameOverAfterZoomingIn();
    void StartAfterZoomingToScore();
    void CameraZoomAfterWinning();
    void StartNewGame();
    void StartNewLevel();
    void ZoomInThirdUmpireNotOut();
    void ZoomToThirdUmpireOut();
    void ShowNotOut();
    void ShowOut();
    // Where the draws of an over begin, as LevelToResume gives it.
    std::string LevelState() const;
    // A kept over (ResumeLevel) taken back, once a scene, at its first over; false when there is none
    // or it does not read.
    bool TakeKeptLevel();
    Routine StartAnim(float t, float wt);
    Routine ThirdUmpireNotOut();
    Routine ThirdUmpireOut();
    int PowerShotK();
    std::string levelStart_;
    bool keptLevelChecked_ = false;
    void VolumeDown() const;
    void SendEvent(AnalKeys key, float n) const;
    void SetBackState(int state) const;
    void FindCollaborators();
    // Marks the objectives whose counters have reached their targets complete (see GameStart).
    void CompleteReachedObjectives();

    ILevelGenerator* levels_ = nullptr;
    ITeamHandler* teams_ = nullptr;
    ITimeControl* timeControl_ = nullptr;
    IMeterUIscript* meter_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    ISaveObjectiveData* objectiveData_ = nullptr;
    IObjectiveScript* objectiveScript_ = nullptr;
    ISoundControl* sound_ = nullptr;
    ISocialControl* social_ = nullptr;
    IAnalytics* analytics_ = nullptr;
    OverLog* overLog_ = nullptr;
    // Starts without a store, so until one is assigned reads give defaults and writes are dropped.
    Prefs prefs_;
    // OverLog::Summary compares this with the game of the last ended over to decide whether the
    // current score still belongs to that game.
    int gamesSinceLaunch_ = 0;
};
