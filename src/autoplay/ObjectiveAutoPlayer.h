#pragma once

#include <vector>

#include "autoplay/IAutoPlayHand.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"

class GameObject;
class LevelGUIControl;
class ObjectiveRewardScreen;
class ObjectiveScript;
class ScreenAutoPlayer;
class UIObjectiveScript;

// The built-in player's hand on the objectives: on the level screen it opens the objective screen
// when the finger points at it, when a reward is due, or when an objective was reached that has not
// been ticked yet (as a player keen on missions would, before a new game zeroes a per-game count);
// there it claims the reward when the button is lit, else closes the screen; on a reward screen it
// answers the notification question and goes back. In play it takes a power shot with the six
// button when a mission still asks for sixes. Every press is a touch at the button's place.
class ObjectiveAutoPlayer : public Component, public IAutoPlayHand {
public:
    // Seconds it looks at a screen before it acts.
    float readTime = 1.0f;

    UIObjectiveScript* screen = nullptr;
    ObjectiveRewardScreen* sixes = nullptr;
    ObjectiveRewardScreen* overthrow = nullptr;
    GameObject* questionYes = nullptr;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    bool Busy() const override;

    // Screens opened and rewards claimed so far.
    int opened() const { return opened_; }
    int claimed() const { return claimed_; }

private:
    enum class Step { None, Level, Objectives, Reward };

    Step Wanted() const;
    bool WantsToLook() const;
    // A live objective of this set counts sixes and is not done yet.
    bool WantsSixes() const;
    void TakeSixes(double now);
    bool Press(const GameObject* button);

    Prefs prefs_;
    LevelGUIControl* level_ = nullptr;
    ObjectiveScript* script_ = nullptr;
    ScreenAutoPlayer* hand_ = nullptr;
    std::vector<const IAutoPlayHand*> others_;
    Step step_ = Step::None;
    double since_ = 0;
    double sixPressed_ = -1e9;
    int opened_ = 0;
    int claimed_ = 0;
};
