#include "ui/ChaserMarker.h"

#include <algorithm>

#include "core/GST.h"
#include "field/BallControl.h"
#include "field/Bowl.h"
#include "field/FielderControl.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"

void ChaserMarker::Show(bool on) {
    showing_ = on;
    if (image_ != nullptr) image_->opacity = on ? 1.0f : 0.0f;
}

void ChaserMarker::LateUpdate() {
    if (image_ == nullptr) image_ = gameObject().GetComponent<UIImage>();
    if (camera_ == nullptr) camera_ = Camera::Main(scene());
    const FielderControl* chaser = FielderControl::Chasing();
    // Only while the ball is in play: not over a six (the ball is gone) nor on the screens between overs.
    const bool inPlay = GST::instance != nullptr && GST::instance->CurrentState() == GST::GAME_PLAY &&
                        Bowl::instance != nullptr && Bowl::instance->ball != nullptr &&
                        Bowl::instance->ball->IsShown();
    if (!inPlay || camera_ == nullptr || chaser == nullptr || !chaser->chaseBall ||
        !chaser->gameObject().activeInHierarchy()) {
        Show(false);
        return;
    }
    const Vector2 screen = scene().screenSize();
    Vector3 at = camera_->WorldToScreen(chaser->transform().position());
    const bool inView = at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y;
    if (inView) {
        Show(false);
        return;
    }
    if (at.z <= 0) {
        // Behind the camera the projection turns over: point the other way.
        at.x = screen.x - at.x;
        at.y = -at.y;
    }
    // Screen y goes up from the bottom; the mark stays under the top band of plates.
    const float x = std::clamp(at.x, margin, screen.x - margin);
    const float y = std::clamp(at.y, margin, screen.y - topBand);
    transform().localPosition = {x, y, 0};
    Show(true);
}
