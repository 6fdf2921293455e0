#pragma once

// A figure's animation: a state number picks the clip, the clip picks the sprite shown.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    // Ignored when st is the state already shown.
    virtual void SetState(int st) = 0;
    // The body's local scale becomes (x, 1, z); x = -1 mirrors the figure.
    virtual void SetScale(float z, float x) = 0;
    // Switches the animation on or off (not the component itself).
    virtual void SetEnabled(bool em) = 0;
    virtual void ResetAnimation() = 0;
    virtual void SetShadow() = 0;
    virtual void ExtraSetup(float x) = 0;
};
