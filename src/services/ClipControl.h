#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/render/WebpPreview.h"
#include "platform/runtime/Component.h"

class GameObject;
class UIImage;

// A clip of the game's moment (its last six or perfect runs, else its last over), asked for by SHARE
// on the game-over screen or the clip key (F10): made away from the frame loop by the platform's clip
// service, a bar shows how far it got, then a preview plays it for a while and the notice says where
// it was kept.
class ClipControl : public Component {
public:
    static ClipControl* instance;
    static constexpr const char* PICTURE = "Live/ClipPreview";

    // The bar while a clip is being made: its root, its fill and the fill's box when full
    // ([x, y, width, height] in fractions of the screen).
    GameObject* progress = nullptr;
    GameObject* progressFill = nullptr;
    std::array<float, 4> fillBox{0.5f, 0.75f, 0.7f, 0.02f};
    // The preview: its root and its picture.
    GameObject* preview = nullptr;
    UIImage* previewImage = nullptr;
    // How long the preview plays, in real seconds.
    float previewTime = 8;
    // The present score and the text that goes with a clip (set by the assembly).
    std::function<int()> score;
    std::function<std::string()> text;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Starts a clip; false (said on screen) when none can be made now.
    bool Request();
    bool making() const { return making_; }
    bool previewing() const { return previewLeft_ > 0; }
    const std::string& lastPath() const { return lastPath_; }

private:
    void ShowFill(float share);
    void StartPreview(const std::string& path);
    void Say(const std::string& message);

    bool making_ = false;
    WebpPreview player_;
    float previewLeft_ = 0;
    float frameLeft_ = 0;
    std::string lastPath_;
};
