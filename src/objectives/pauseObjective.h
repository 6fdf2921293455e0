#pragma once

#include "core/Prefs.h"
#include "objectives/ObjectiveRows.h"
#include "platform/runtime/Component.h"

class GameObject;

// The pause panel's objective section: the same three rows as the objective screen, read only (it
// marks nothing complete and hands out nothing), and the countdown.
class pauseObjective : public Component {
public:
    std::string tickImage;
    GameObject* _timeLeftText = nullptr;
    ObjectiveRows rows;

    void Awake() override;
    void OnEnable() override;
    void Refresh();

private:
    Prefs prefs_;
};
