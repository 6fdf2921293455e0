#pragma once

#include "ui/BobLoop.h"

class GameObject;

// A menu button that hops every two seconds. With a `leaderButton`, that one hops after it and the
// pair repeats (the leaderboard button's jump).
class Jump : public BobLoop {
public:
    float restHeight = 0.07f;
    float upHeight = 0.09f;
    GameObject* leaderButton = nullptr;
    float leaderRest = 0.17f;
    float leaderUp = 0.19f;

protected:
    void Play() override;
};
