#include "ui/SixVortle.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"

void SixVortle::OnEnable() {
    auto* image = gameObject().GetComponent<UIImage>();
    if (image == nullptr) return;
    const int pick = scene().random().Range(0, static_cast<int>(sprites.size()));
    image->picture = sprites[static_cast<size_t>(pick)];
}
