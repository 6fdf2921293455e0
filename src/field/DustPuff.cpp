/*
 * Replays one reusable dust picture: each puff moves it, restarts it at full colour and normal
 * size, then grows and fades it until it is switched off.
 */
#include "field/DustPuff.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void DustPuff::Puff(Vector3 at) {
    if (sprite == nullptr) sprite = gameObject().GetComponent<SpriteRenderer>();
    if (sprite == nullptr) return;
    // An earlier fade left running would hide the object in the middle of the new puff.
    grow_.Kill();
    fade_.Kill();
    // Slightly above zero height, whatever height the caller passes.
    at.y = 0.02f;
    transform().SetPosition(at);
    gameObject().SetActive(true);
    sprite->color = colour;
    transform().localScale = {1, 1, 1};
    Tweens& tw = scene().tweens();
    grow_ = tw.Scale(transform(), {GROW, 1, GROW}, PUFF_TIME).SetEase(Ease::OutQuad).SetTarget(&gameObject());
    SpriteRenderer* s = sprite;
    Color clear = colour;
    clear.a = 0;
    GameObject* self = &gameObject();
    fade_ = tw.Colour([s] { return s->color; }, [s](Color c) { s->color = c; }, clear, PUFF_TIME)
                .SetTarget(self)
                .OnComplete([self] { self->SetActive(false); });
}
