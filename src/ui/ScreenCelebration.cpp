/*
 * Ties a separate layer's visibility to this component's enabled state, whether the layer is given
 * before or after enabling.
 */
#include "ui/ScreenCelebration.h"

#include "platform/runtime/GameObject.h"

void ScreenCelebration::SetLayer(GameObject* layer) {
    layer_ = layer;
    if (layer_ != nullptr) layer_->SetActive(isActiveAndEnabled());
}

void ScreenCelebration::OnEnable() {
    if (layer_ != nullptr) layer_->SetActive(true);
}

void ScreenCelebration::OnDisable() {
    if (layer_ != nullptr) layer_->SetActive(false);
}
