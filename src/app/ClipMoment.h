#pragma once

#include <optional>
#include <string>
#include <vector>

// How a clip is made: data/clip.json.
struct ClipSettings {
    int fps = 30;
    double minSeconds = 4;
    double maxSeconds = 8;
    // Game time shown before the moment's first highlight and after its last.
    double leadIn = 2.5;
    double leadOut = 2.0;
    // Perfect runs of one over at most this far apart in game time are one sequence; it takes this
    // many to make one.
    double perfectRunGap = 5.0;
    int perfectRunsInASequence = 2;
    float quality = 70;
    // Every pixel kept exactly (far larger files: for checking frames against screenshots).
    bool lossless = false;
    int method = 2;
    int keyFrameEvery = 60;

    static ClipSettings Load();
};

// What a run showed worth a clip, in game time, and the stretch of it a clip shows: by default the
// last six or sequence of perfect runs of the run, else its last over.
class ClipMoment {
public:
    struct Span {
        double from = 0;
        double to = 0;
    };

    // Told as the run is played.
    void Six(double at);
    void PerfectRun(double at, int over);
    void OverBegan(double at);
    void OverEnded(double at);

    // The stretch a clip of this run shows, within [0, runEnd]; nullopt when the run never began an
    // over.
    std::optional<Span> Choose(const ClipSettings& settings, double runEnd) const;

private:
    struct Perfect {
        double at;
        int over;
    };
    std::vector<double> sixes_;
    std::vector<Perfect> perfects_;
    std::optional<Span> lastOver_;
};
