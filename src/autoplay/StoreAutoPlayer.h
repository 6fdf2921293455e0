#pragma once

#include <deque>
#include <functional>

#include "autoplay/IAutoPlayHand.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Random.h"

class GameObject;
class ScreenAutoPlayer;
class StoreControl;
class UIScrollStrip;

// The built-in player's hand in the store: now and then, on the level screen between games, it
// opens the store, flings the team strip, takes an owned team or gets one it lacks, gets a dive
// pack, and leaves; it answers the store offer after a lost game (tries the team, later keeps it or
// declines). It acts only through touches at what is on screen, so a recording captures it. Its own
// random generator leaves the game's draws as they are.
class StoreAutoPlayer : public Component, public IAutoPlayHand {
public:
    // Chances per decision.
    float visitChance = 0.3f;
    float diveChance = 0.5f;
    float takeChance = 0.4f;
    float getTeamChance = 0.35f;
    float playNewTeamChance = 0.5f;
    float tryChance = 0.75f;
    float keepChance = 0.5f;
    float playBoughtChance = 0.7f;
    // Seconds it looks at a screen before each step.
    float readTime = 0.6f;
    // A step that cannot be done (its button is not on top) is given up after this many tries.
    int maxTries = 20;
    // Frames a fling's touch stays down.
    int flingFrames = 3;
    uint64_t seed = 7;

    void Start() override;
    void LateUpdate() override;
    bool Busy() const override;

    int visits() const { return visits_; }

private:
    using Step = std::function<bool()>;

    void PlanVisit();
    void PlanOffer();
    // Closes whatever store screen is still up (nothing else planned is left to do there).
    void PlanLeave();
    bool Press(const GameObject* button);
    bool Fling(UIScrollStrip* strip);
    bool Chance(float p) { return random_.Value() < p; }
    bool OnLevelScreen() const;
    bool StoreScreensUp() const;

    Random random_{7};
    ScreenAutoPlayer* hand_ = nullptr;
    StoreControl* store_ = nullptr;
    std::deque<Step> steps_;
    double nextAt_ = 0;
    bool levelSeen_ = false;
    bool offerSeen_ = false;
    int flingDown_ = -1;
    float flingTo_ = 0;
    int visits_ = 0;
    int tries_ = 0;
};
