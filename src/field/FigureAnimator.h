#pragma once

#include <functional>
#include <string>

#include "core/ITeamFrames.h"
#include "field/IAnimatable.h"
#include "field/SpriteSwapper.h"
#include "platform/runtime/Component.h"

class Animator;
class Transform;

// What every figure's animation shares: one integer parameter of the animator picks the clip, the
// clip names the sprite, and the sprite is looked up in the team sheet of the figure's side.
class FigureAnimator : public Component, public IAnimatable, public ITeamFrames {
public:
    enum class Side { Batting, Fielding };

    // The state machine (on this object or below it), the body that carries the picture and mirrors.
    Animator* animator = nullptr;
    Transform* body = nullptr;
    // The sprite name now wanted: written by the clips, or by a pose the figure takes.
    std::string currentSprite;
    // Shows a picture by its full name; called only when the picture changes.
    std::function<void(const std::string&)> showPicture;

    FigureAnimator(const char* parameter, Side side) : parameter_(parameter), side_(side) {}

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetState(int st) override;
    void SetScale(float z, float x) override;
    void SetEnabled(bool em) override;
    void ResetAnimation() override {}
    void SetShadow() override {}
    void ExtraSetup(float) override {}
    void LoadList() override;

    int state() const { return state_; }
    const char* parameter() const { return parameter_; }
    const SpriteSwapper& sprites() const { return sprites_; }

protected:
    // A pose sprite for entering st, or nullptr to follow the clip.
    virtual const char* PoseSprite(int /*st*/) const { return nullptr; }
    // Shows a sprite by name and keeps it until the next state change.
    void HoldSprite(const char* name);
    // Swaps the picture to currentSprite when needed.
    void ApplySprite();

private:
    const char* parameter_;
    Side side_;
    int state_ = 0;
    bool holding_ = false;
    SpriteSwapper sprites_;
};
