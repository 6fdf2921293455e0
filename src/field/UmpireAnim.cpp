/*
 * Swaps the body picture and the optional sign together between two poses. SetState picks the
 * pose, and a delayed callback named NotOut undoes the out signal.
 */
#include "field/UmpireAnim.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"

void UmpireAnim::Start() {
    if (GameObject* body = gameObject().FindDescendant("UmpireBody"))
        body_ = body->GetComponent<SpriteRenderer>();
    Show(NotOutSprite);
    ShowSign(false);
}

void UmpireAnim::SetState(int em) {
    // Drops a return still pending from an earlier signal; without this, a second out call 1.5 s
    // after the first would be taken down after half a second.
    CancelInvoke("NotOut");
    if (em == 1) {
        Show(OutSprite);
        ShowSign(true);
        Invoke("NotOut", OUT_SIGNAL_TIME, [this] {
            Show(NotOutSprite);
            ShowSign(false);
        });
        return;
    }
    Show(NotOutSprite);
    ShowSign(false);
}

void UmpireAnim::ShowSign(bool on) {
    if (OutSign != nullptr) OutSign->SetActive(on);
}

void UmpireAnim::Show(const std::string& sprite) {
    currentSprite_ = sprite;
    if (body_ != nullptr) body_->sprite = sprite;
}
