#pragma once

#include "core/IScreenShotControl.h"
#include "platform/runtime/Component.h"

class GameObject;
class UIImage;

// A two-second preview of a copy of the screen, shown centred. The copy goes into one picture kept
// for the whole run, whose pixels each new copy reuses. The picture key (F12) takes one, and keeps it
// where the shared pictures go.
class ScreenShot : public Component, public IScreenShotControl {
public:
    static constexpr const char* PICTURE = "Live/ScreenShot";
    static constexpr float SHOW_TIME = 2;
    // The preview's size as a share of the screen's.
    float previewScale = 0.6f;

    // What is shown: the preview and, while the copy is taken, its frame.
    GameObject* shown = nullptr;
    GameObject* Frame = nullptr;
    UIImage* image = nullptr;

    void SetState(int n) override;
    void Update() override;
    void OnDestroy() override;

    int captures() const { return captures_; }

private:
    Routine Capture();

    int captures_ = 0;
    // The copy under way was asked for by the picture key, and is kept.
    bool keep_ = false;
};
