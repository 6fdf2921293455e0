#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"

class GameObject;
class UIText;

// The news ticker along the bottom of the level screen: one line scrolling right to left, the
// built-in tips unless the maker's server has sent a line of its own when the ticker was first shown.
class TickerControl : public Component {
public:
    // The path of the text on the maker's server.
    static constexpr const char* PATH = "/zintara/ticker.txt";
    // The longest downloaded line that is shown.
    static constexpr size_t MAX_LINE = 600;

    // The twelve tips, joined by two tabs each; without askToSignIn the one that asks the player to
    // sign in to the leaderboard is left out (a board of this computer alone has no sign-in).
    static std::string BuiltInText(bool askToSignIn = true);
    // The text of a download fit to be shown: one printable line (a trailing line break is dropped);
    // empty when it is not.
    static std::string CheckedLine(std::string_view body);

    std::string message;
    std::string oldMessage;
    float scrollSpeed = 50;
    // Left edge, bottom, width and height of the label in screen pixels.
    float messageRect[4] = {0, 0, 0, 0};
    // The measured width of the text.
    float cont = 0;
    // The label that scrolls, inside the ticker's strip.
    UIText* label = nullptr;
    // The maker's web server ("https://example.org"); empty keeps the built-in tips.
    std::string server;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    bool downloadStarted() const { return downloadStarted_; }

private:
    void Measure(const std::string& text);
    void Draw();

    bool started_ = false;
    bool downloadStarted_ = false;
    // The address of the download asked for.
    std::string asked_;
    bool waiting_ = false;
};
