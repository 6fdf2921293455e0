#pragma once

#include "core/Prefs.h"
#include "platform/runtime/Component.h"

class GameObject;

// The pause screen's layout: with objectives running, the centre block moves up to make room for
// the objectives panel; without them (or once all are complete) it sits lower and the panel hides.
class pauseScript : public Component {
public:
    // Local heights of the centre block with and without the objectives panel.
    static constexpr float WITH_OBJECTIVES_Y = 0;
    static constexpr float WITHOUT_OBJECTIVES_Y = 170;
    static constexpr float MOVE_TIME = 0.1f;

    GameObject* centreBlock = nullptr;
    GameObject* objectivesPanel = nullptr;

    void Awake() override;
    // The pause screen is shown.
    void OnEnable() override;

protected:
    // Shows or hides what goes with the objectives.
    virtual void ShowObjectives(bool on);

private:
    void Place(float y);
    Prefs prefs_;
};
