#pragma once

#include <string>
#include <vector>

#include "core/Prefs.h"

class Batsman;
class GST;
class LevelGenerator;
class OverLog;
class Scene;

// What must hold in any match, whatever the taps: checked after every frame of a run, it looks at
// each delivery and each over as they happen. A broken rule is reported once, in one line naming the
// over and the ball; a long run that keeps no faults is what a soak test asks for.
class MatchInvariants {
public:
    // An over that has not ended after this much game time in play is stuck: the longest overs of
    // long autoplay runs (six balls, several reviews) take under four minutes.
    static constexpr double MAX_OVER_GAME_SECONDS = 600;

    explicit MatchInvariants(Scene& scene);

    // Looks at the frame just stepped; the rules it found broken, each once (empty when all hold).
    std::vector<std::string> CheckFrame();
    // The same as one line for a run's failure ("broken rule: over 3 (game 1, ball 2): ..."), or empty.
    std::string Check();

    long long deliveriesChecked() const { return deliveries_; }
    int oversChecked() const { return overs_; }

private:
    void NewGame();
    void OverBegan();
    void Delivery();
    void OverEnded();
    void CheckScore(const char* when);
    void Fail(const std::string& what);
    std::string Where() const;

    Scene& scene_;
    GST* gst_ = nullptr;
    LevelGenerator* levels_ = nullptr;
    OverLog* overLog_ = nullptr;
    Batsman* b1_ = nullptr;
    Batsman* b2_ = nullptr;
    Prefs prefs_;

    std::vector<std::string> found_;
    long long deliveries_ = 0;
    int overs_ = 0;
    int game_ = 0;
    bool inOver_ = false;
    double overPlaySeconds_ = 0;
    bool overTooLong_ = false;
    size_t ballsSeen_ = 0;
    int runsSeen_ = 0;
    // The game's runs booked by the overs, and the win-streak bonuses owed for its won overs.
    int bookedInGame_ = 0;
    int bonusOwed_ = 0;
};
