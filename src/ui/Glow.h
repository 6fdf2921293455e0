#pragma once

#include "core/IGlowable.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"

class GameObject;
class SpriteRenderer;

// The glow over the two creases: a colour that fades, or a flash that swells and fades.
class Glow : public Component, public IGlowable {
public:
    float fadeOutTime = 1;
    Tween t1;
    Tween t2;
    SpriteRenderer* rend1 = nullptr;
    SpriteRenderer* rend2 = nullptr;
    GameObject* g1 = nullptr;
    GameObject* g2 = nullptr;
    bool canGlow = true;
    Vector3 oldScale{1, 1, 1};
    float startOpacity = 0.8f;

    void Start() override;
    void StartGlow(float r, float g, float b, float fadeTime) override;
    void FadeOut() override;

private:
    void FindGlows();
    Tween FadeAlpha(SpriteRenderer* rend, float to, float duration);
    void KillFades();
};
