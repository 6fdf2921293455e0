#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "services/ShareCards.h"

class GameObject;

// Hands a caption, a text and one of the two share pictures to the platform's share sheet, and says
// on screen where it went (or that it failed) for a few seconds.
class ShareControl : public Component {
public:
    static ShareControl* instance;
    static constexpr float NOTICE_TIME = 4;

    // The notice and its text.
    GameObject* notice = nullptr;
    GameObject* noticeText = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // False when it could not be shared; the notice says why.
    bool Share(const std::string& caption, const std::string& text, ShareCards::Card card);

    const std::string& lastMessage() const { return lastMessage_; }

private:
    void Notice(const std::string& message);

    std::string lastMessage_;
};
