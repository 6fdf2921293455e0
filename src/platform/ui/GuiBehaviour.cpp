#include "platform/ui/GuiBehaviour.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UICanvas.h"

void GuiBehaviour::OnEnable() {
    canvas_ = UICanvas::Of(gameObject());
    // Widgets outside any UI tree still draw with the scene's first canvas.
    if (canvas_ == nullptr) canvas_ = scene().FindComponent<UICanvas>();
    if (canvas_ != nullptr) canvas_->AddGui(this);
}

void GuiBehaviour::OnDisable() {
    if (canvas_ != nullptr) canvas_->RemoveGui(this);
    canvas_ = nullptr;
}
