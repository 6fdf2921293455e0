#pragma once

// The glow over the creases.
class IGlowable {
public:
    virtual ~IGlowable() = default;
    // Colour (r, g, b) at full glow, fading out over fadeTime seconds (-1: the glow's own time).
    virtual void StartGlow(float r, float g, float b, float fadeTime) = 0;
    virtual void FadeOut() = 0;
};
