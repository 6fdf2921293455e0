#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"

class GameObject;
class UIText;

// The field's call-outs (PERFECT!, TOO EARLY, RUN OUT, WIDE, OVERTHROW!) said one at a time in one
// line across the screen, instead of each where it stands: a sign next to a runner or over the umpire
// ran off the edges and covered what it named. Each stays up at least `minTime` of real time; one
// called meanwhile waits its turn (the latest waiting one wins), and none is said over the banner.
class CallOutBand : public Component {
public:
    // The world texts that call out; they are never drawn themselves, the band says their words.
    std::vector<GameObject*> signs;
    // The banner before a ball; while it shows, call-outs wait.
    GameObject* banner = nullptr;
    // The band's own line.
    UIText* line = nullptr;
    // A second line for a sign's call, if it has one (what a RUN OUT cost), read when it is called.
    std::function<std::string(const GameObject& sign)> detail;
    float minTime = 0.6f;
    // A call-out waiting longer than this is stale and dropped (the moment it named has passed).
    float maxWait = 1.2f;

    void LateUpdate() override;

    bool Showing() const { return showing_; }
    const std::string& Text() const { return current_.text; }
    float ShownFor() const { return shown_; }

private:
    struct Call {
        const GameObject* sign = nullptr;
        std::string text;
        Color color;
        Color outline;
    };
    void Ask(const GameObject& sign);
    void Say(const Call& call);

    std::vector<char> wasActive_;
    Call current_;
    Call pending_;
    bool showing_ = false;
    bool hasPending_ = false;
    float shown_ = 0;
    float waited_ = 0;
};
