#pragma once

#include <string>

#include "platform/runtime/Component.h"

class GameObject;
class SpriteRenderer;

// The umpire at the bowler's end: raises his finger for a plain run-out.
class UmpireAnim : public Component {
public:
    // How long the out signal stays up.
    static constexpr float OUT_SIGNAL_TIME = 2.0f;

    std::string NotOutSprite = "Umpire_NotOut";
    std::string OutSprite = "Umpire_Out";
    // Words over the field for the out signal ("RUN OUT"), up while the finger is; may be null.
    GameObject* OutSign = nullptr;

    void Start() override;
    // 1 shows the out signal, back to not out after 2 s; any other value shows not out.
    void SetState(int em);
    // The sprite name the body shows now.
    const std::string& currentSprite() const { return currentSprite_; }

private:
    void Show(const std::string& sprite);
    void ShowSign(bool on);
    std::string currentSprite_;
    // The picture on the child "UmpireBody", when it has one.
    SpriteRenderer* body_ = nullptr;
};
