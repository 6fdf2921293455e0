#include "ui/CallOutBand.h"

#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIText.h"

void CallOutBand::Ask(const GameObject& sign) {
    const auto* mesh = sign.GetComponent<TextMesh>();
    if (mesh == nullptr || mesh->text.empty()) return;
    // The same sign called again while it is up just stays up.
    if (showing_ && current_.sign == &sign && current_.text.starts_with(mesh->text)) return;
    pending_.sign = &sign;
    pending_.text = mesh->text;
    if (detail) {
        const std::string more = detail(sign);
        if (!more.empty()) pending_.text += "\n" + more;
    }
    pending_.color = mesh->color;
    pending_.outline = mesh->outline;
    hasPending_ = true;
    waited_ = 0;
}

void CallOutBand::Say(const Call& call) {
    current_.sign = call.sign;
    current_.text = call.text;
    current_.color = call.color;
    current_.outline = call.outline;
    showing_ = true;
    shown_ = 0;
    if (line == nullptr) return;
    line->SetText(current_.text);
    line->style.color = current_.color;
    line->style.outline = current_.outline;
}

void CallOutBand::LateUpdate() {
    const float dt = scene().time().unscaledDeltaTime;
    if (wasActive_.size() != signs.size()) wasActive_.assign(signs.size(), 0);
    for (size_t i = 0; i < signs.size(); ++i) {
        GameObject* sign = signs[i];
        if (sign == nullptr) continue;
        if (auto* mesh = sign->GetComponent<TextMesh>()) mesh->visible = false;
        const bool active = sign->activeInHierarchy();
        if (active && wasActive_[i] == 0) Ask(*sign);
        wasActive_[i] = active ? 1 : 0;
    }
    const bool bannerUp = banner != nullptr && banner->activeInHierarchy();
    if (showing_) {
        shown_ += dt;
        const bool stillMeant = current_.sign != nullptr && current_.sign->activeInHierarchy();
        if (shown_ >= minTime && (!stillMeant || hasPending_ || bannerUp)) showing_ = false;
    }
    if (hasPending_) {
        waited_ += dt;
        if (waited_ > maxWait) hasPending_ = false;
    }
    if (!showing_ && hasPending_ && !bannerUp) {
        hasPending_ = false;
        Say(pending_);
    }
    if (line != nullptr && line->gameObject().activeSelf() != showing_)
        line->gameObject().SetActive(showing_);
}
