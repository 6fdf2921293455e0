/*
 * Plays a one-shot burst at a given point: two tweens of equal length run side by side, one
 * growing the object, the other fading its sprite, and the end of the fade deactivates the object.
 */
#include "field/ImpactFlash.h"

#include "core/MotionSetting.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void ImpactFlash::Flash(Vector3 at) {
    if (sprite == nullptr) sprite = gameObject().GetComponent<SpriteRenderer>();
    if (sprite == nullptr || MotionReduced(scene())) return;
    // A flash still running is stopped first, or two sets of tweens would write the same scale and
    // colour.
    grow_.Kill();
    fade_.Kill();
    transform().SetPosition(at);
    gameObject().SetActive(true);
    sprite->color = colour;
    transform().localScale = Vector3{1, 1, 1} * START_SCALE;
    Tweens& tw = scene().tweens();
    grow_ = tw.Scale(transform(), Vector3{1, 1, 1} * END_SCALE, FLASH_TIME)
                .SetEase(Ease::OutQuad)
                .SetTarget(&gameObject());
    SpriteRenderer* s = sprite;
    // Only alpha differs from the start colour, so the hue holds while it fades.
    Color clear = colour;
    clear.a = 0;
    GameObject* self = &gameObject();
    fade_ = tw.Colour([s] { return s->color; }, [s](Color c) { s->color = c; }, clear, FLASH_TIME)
                .SetEase(Ease::InQuad)
                .SetTarget(self)
                .OnComplete([self] { self->SetActive(false); });
}
