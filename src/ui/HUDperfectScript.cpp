/*
 * Plays one flight whenever its object is enabled: it picks a start on the screen, moves and fades
 * the text for half a second, then fills the meter and switches the object off, ready to be
 * enabled again.
 */
#include "ui/HUDperfectScript.h"

#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"
#include "ui/MeterUIscript.h"

using namespace ScreenParts;

namespace {

constexpr float FLY_TIME = 0.5f;
constexpr float FADE_IN_TIME = 0.2f;

}  // namespace

void HUDperfectScript::OnEnable() {
    // A flight still running from an earlier showing would reach its callback and hide the object
    // in the middle of this one.
    seq.Kill();
    Scene& s = scene();
    GameObject* self = &gameObject();
    const UIRect* from = startFrom != nullptr ? startFrom->GetComponent<UIRect>() : nullptr;
    if (from != nullptr) {
        const Vector2 c = from->ScreenBounds().center();
        SetXY(self, c.x, c.y);
    } else if (perfectTextMesh != nullptr) {
        if (const Camera* cam = Camera::Main(s)) {
            const Vector3 p = cam->WorldToScreen(perfectTextMesh->transform.position());
            // A point behind the camera has no useful place on the screen, so the text then starts
            // from where it already is.
            if (p.z > 0) SetXY(self, p.x, p.y);
        }
    }
    if (meter == nullptr) meter = MeterUIscript::instance;
    const float w = W(s), h = H(s);
    seq = s.tweens().NewSequence();
    seq.SetTarget(self);
    seq.Append(MoveXY(s, self, {0.1f * w, 0.7f * h}, FLY_TIME));
    // It fades late in its flight, so that it is read on the way rather than seen going.
    seq.Join(FadeText(s, self, 0, FLY_TIME).SetEase(Ease::InCubic));
    // The flight leaves the text fully faded, so its alpha goes back to 1 for the next showing.
    seq.AppendCallback([this, self, w, h] {
        if (meter != nullptr) meter->ChangeCount();
        self->SetActive(false);
        SetXY(self, 0.25f * w, 0.6f * h);
        FadeText(scene(), self, 1, FADE_IN_TIME);
    });
}
