#include "field/UmpireAnim.h"

#include "platform/runtime/GameObject.h"

void UmpireAnim::Start() {
    Show(NotOutSprite);
}

void UmpireAnim::SetState(int em) {
    CancelInvoke("NotOut");
    if (em == 1) {
        Show(OutSprite);
        Invoke("NotOut", OUT_SIGNAL_TIME, [this] { Show(NotOutSprite); });
        return;
    }
    Show(NotOutSprite);
}

void UmpireAnim::Show(const std::string& sprite) {
    currentSprite_ = sprite;
}
