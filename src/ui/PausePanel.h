#pragma once

#include <vector>

#include "platform/runtime/Component.h"

class GameObject;

// The pause screen: up while the match stands still, with the HUD, the counter bar and the six
// meter out of the way; what was showing before comes back on resume.
class PausePanel : public Component {
public:
    static PausePanel* instance;

    // The screen itself, its objectives section, and the pieces of the match display it hides while
    // up (when none are set, the HUD and the counter bar, found when the scene begins).
    GameObject* panel = nullptr;
    GameObject* objectivesSection = nullptr;
    std::vector<GameObject*> hiddenWhilePaused;
    // The built-in player is at the bat (attract mode): leaving the window does not pause the match.
    bool attractMode = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Enter resumes, as the main button of the screen.
    void Update() override;
    // Leaving the window (minimised, hidden, another window in front) pauses the match in play.
    void OnApplicationPause(bool paused) override;

    // Up (the match is pausing) or down (resuming).
    void TogglePause(bool on);
    bool isUp() const { return up_; }
    // The resume button: the same as the back key in play.
    void Resume();
    // As the pause button does, while the match shows it.
    void PauseMatch();

private:
    bool up_ = false;
    std::vector<GameObject*> hidden_;
};
