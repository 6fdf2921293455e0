#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/ScreenRect.h"

class GameObject;
class UIRect;
class UIText;

// The field's call-outs (PERFECT!, TOO EARLY, RUN OUT, WIDE, OVERTHROW!) said one at a time in one
// line across the screen, instead of each where it stands: a sign next to a runner or over the umpire
// ran off the edges and covered what it named. Each stays up at least `minTime` of real time; one
// called meanwhile waits its turn (the latest waiting one wins), and none is said over the banner.
// The line stands at one of a few heights, the first that leaves what the player watches clear; it
// keeps its height while that stays clear and moves, as a whole, when play comes under it.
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
    // The heights the line may stand at (its middle, in fractions of the screen's height from the
    // bottom), in order of preference; the line's parent is moved between them.
    std::vector<float> heights;
    // Where the line may stand across its band's width, in order of preference after every height
    // has been tried: 0.5 in the middle, 0 against the band's left end, 1 against its right end.
    std::vector<float> across{0.5f};
    // How many of the things the player watches a rectangle on the screen (pixels, y up), grown by
    // `clearance` pixels, lies over; unset, the line keeps its first height. Where every place covers
    // something, the line takes the one that covers the fewest.
    std::function<int(const ScreenRect&, float clearance)> covers;
    float clearance = 6.0f;
    // Signs whose call grows in with a pop (PERFECT!), over popTime seconds of real time; still with
    // REDUCE MOTION.
    std::vector<const GameObject*> popping;
    float popTime = 0.3f;
    float minTime = 0.6f;
    // A call-out waiting longer than this is stale and dropped (the moment it named has passed).
    float maxWait = 1.2f;

    void LateUpdate() override;

    bool Showing() const { return showing_; }
    // Which of the places the line stands at: its height is heights[Band() % heights.size()], its
    // place across across[Band() / heights.size()].
    int Band() const { return band_; }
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
    UIRect* Place() const;
    size_t PlaceCount() const;
    // The middle of a line of that width at the place (pixels, y up).
    Vector2 CentreOf(size_t place, float lineWidth) const;
    int Covered(size_t place) const;
    // Keeps the line at its height while that is clear, else takes the first clear one.
    void ChooseBand(bool fresh);
    void Pop(float dt);

    std::vector<char> wasActive_;
    Call current_;
    Call pending_;
    bool showing_ = false;
    bool hasPending_ = false;
    float shown_ = 0;
    float waited_ = 0;
    // Seconds into the line's pop; negative when it does not pop.
    float popAge_ = -1;
    int band_ = 0;
    float bandLeft_ = 0;
    float bandWidth_ = 0;
};
