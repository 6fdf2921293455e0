#pragma once

#include <functional>
#include <string>
#include <vector>

class GameObject;
class Scene;

// For measuring a window run: notes the first time each screen of the game shows (the store, the
// leaderboard, the settings and credits, the rate prompt, the toss and gift screens, the pause panel
// and each tutorial hint picture) and prints, a second later, one line to stderr with the time of the
// frame that showed it and the worst frame of that second.
class FirstOpenings {
public:
    explicit FirstOpenings(const Scene& scene);

    // After each frame is presented, with how long it took.
    void AfterFrame(double frameMs, double secondsSinceLaunch);

private:
    struct Watch {
        std::string name;
        std::function<bool()> shown;
        bool seen = false;
        double at = 0;
        double firstMs = 0;
        double worstMs = 0;
        int framesLeft = 0;
    };

    void Report(const Watch& w) const;

    const Scene& scene_;
    std::vector<Watch> watches_;
    // The hint pictures already shown, and the hint whose second is being timed.
    std::vector<const GameObject*> hintsSeen_;
    Watch hint_;
};
