#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

// Times the frames of a window run without touching the heap: how long each whole frame took (the
// scene's step, drawing and presenting), how long the step alone took, and how long the first frame
// took to be shown after launch. Kept as histograms of 10-microsecond bins, so percentiles cost
// nothing per frame and the run may last any time.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameStats(Clock::time_point launch) : launch_(launch) {}

    void BeginFrame() { frameStart_ = Clock::now(); }
    void BeginUpdate() { updateStart_ = Clock::now(); }
    void EndUpdate();
    // After the frame was presented; drawn false when nothing on screen changed and the frame
    // was neither rendered nor presented. Such frames count in frames and frame_ms_* (a loop's
    // cost); frames_drawn and drawn_ms_* count the drawn ones alone.
    void EndFrame(bool drawn = true);

    // One JSON object: frame and update percentiles in milliseconds, frames over 16 ms, first frame,
    // how many frames were drawn and their percentiles, the slowest frames.
    std::string Report() const;
    // The frames since the last call, as one JSON object (at: seconds since launch), and a fresh count.
    std::string TakeInterval();
    // The last frame's time, start-up's first frame included.
    double lastFrameMs() const { return lastFrameMs_; }

private:
    static constexpr double BIN_MS = 0.01;
    static constexpr size_t BINS = 10000;  // up to 100 ms; longer frames land in the last bin

    struct Histogram {
        std::array<uint32_t, BINS> bins{};
        uint64_t count = 0;
        double maxMs = 0;
        double sumMs = 0;
        void Add(Clock::duration d);
        double Percentile(double p) const;
    };

    Clock::time_point launch_;
    Clock::time_point frameStart_{};
    Clock::time_point updateStart_{};
    double firstFrameMs_ = -1;
    uint64_t framesOver16Ms_ = 0;
    uint64_t intervalOver16Ms_ = 0;
    double lastFrameMs_ = 0;
    Histogram frame_;
    Histogram drawn_;
    Histogram interval_;
    Histogram update_;
    // The slowest frames, slowest first: when they came (seconds after launch), how long they took
    // and their step's share, to tell a stall of the game from one of the machine.
    struct Slow {
        double atS = 0;
        double ms = 0;
        double updateMs = 0;
    };
    static constexpr size_t SLOWEST = 3;
    std::array<Slow, SLOWEST> slowest_{};
    double lastUpdateMs_ = 0;
};
