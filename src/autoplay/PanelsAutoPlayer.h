#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/IAutoPlayHand.h"
#include "platform/runtime/Component.h"

class GameObject;
class ScreenAutoPlayer;

// The built-in player's hand on the side panels: now and then it opens the settings, switches every
// setting and puts it back, looks at the credits and the leaderboard, and answers the rate prompt,
// all with touches on the buttons as they show. A setting it does not find as it left it is reported.
class PanelsAutoPlayer : public Component, public IAutoPlayHand {
public:
    // Seconds between two touches of a round.
    float stepTime = 0.6f;
    // Seconds it looks at a screen before deciding what to do there.
    float lookTime = 0.3f;

    void Start() override;
    void LateUpdate() override;
    bool Busy() const override { return !steps_.empty(); }

    int roundsDone() const { return roundsDone_; }
    int promptsAnswered() const { return promptsAnswered_; }
    // Rounds that did not find a button, or did not find the settings as they were.
    int faults() const { return faults_; }

private:
    enum class Where { Elsewhere, Level, GameOverMenu, RatePrompt };
    struct Step {
        // What to press; nullptr as the target only waits.
        std::function<const GameObject*()> target;
    };

    Where Looking() const;
    // A panel of its rounds is on screen (the back key closes it).
    bool PanelUp() const;
    void Plan(Where where);
    void SettingsRound(bool fromGameOver);
    void LeaderboardRound();
    void AnswerPrompt();
    void Fault(const std::string& what);
    // The name of what takes a touch at the button's place.
    std::string Covering(const GameObject* button) const;
    std::vector<int> Settings() const;

    ScreenAutoPlayer* hand_ = nullptr;
    std::vector<const IAutoPlayHand*> others_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    double lastStep_ = 0;
    Where where_ = Where::Elsewhere;
    double since_ = 0;
    bool planned_ = false;
    int levelVisits_ = 0;
    int overVisits_ = 0;
    int roundsDone_ = 0;
    int promptsAnswered_ = 0;
    int faults_ = 0;
    std::vector<int> settingsBefore_;
};
