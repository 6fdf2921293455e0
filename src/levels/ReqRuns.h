#pragma once

#include <string>

#include "platform/runtime/Component.h"

class IBowl;

// The small display of the planned runs of the ball in play; rewritten only when the number changes.
class ReqRuns : public Component {
public:
    static ReqRuns* instance;

    std::string text;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    IBowl* bowl_ = nullptr;
    int shown_ = 0;
    bool hasShown_ = false;
};
