#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "services/ShareCards.h"

class GameObject;
class Scene;

// Hands a caption, a text and one of the two share pictures to the platform's share sheet, and opens
// the game's links (the store page, the support mail, the social page); either way it says on screen
// where it went, or that it failed, for a few seconds.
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

    // Opens a web or mail address in the desktop's program and says so; where it cannot, it shows the
    // address to visit. Without an opener (headless runs, tests) nothing is opened or said.
    bool OpenLink(const std::string& address);
    // The same through the scene's share control, or straight to the opener when there is none.
    static bool OpenLinkIn(Scene& scene, const std::string& address);

    // Says something on screen for a few seconds.
    void Notice(const std::string& message);

    const std::string& lastMessage() const { return lastMessage_; }

private:
    std::string lastMessage_;
};
