#pragma once

#include "platform/runtime/Component.h"

class Camera;
class UIImage;

// A mark at the edge of the screen towards the fielder chasing the ball while he is out of view, so
// that the player can judge the race for the ball whatever the camera shows. Lives on a HUD image.
class ChaserMarker : public Component {
public:
    // How far in from the screen's edges the mark stands, in pixels.
    float margin = 14;
    // The band at the top that the HUD's plates hold: the mark stays under it.
    float topBand = 110;

    void LateUpdate() override;
    bool showing() const { return showing_; }

private:
    Camera* camera_ = nullptr;
    UIImage* image_ = nullptr;
    bool showing_ = false;

    void Show(bool on);
};
