/*
 * Turns clock readings around each frame and its step into histograms, from which percentiles are
 * worked out only when a report is asked for. Each frame runs BeginFrame, BeginUpdate, EndUpdate
 * and EndFrame in that order, since EndFrame reads the times the others left. One histogram covers
 * the stretch between two TakeInterval calls; the others run on for the whole session.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace {

double Ms(FrameStats::Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void FrameStats::Histogram::Add(Clock::duration d) {
    const double ms = Ms(d);
    // 12.345 ms falls in bin 1234. A time of 100 ms or more goes to the last bin, while maxMs
    // keeps its true length.
    const auto bin = static_cast<size_t>(std::max(0.0, ms) / BIN_MS);
    ++bins[std::min(bin, BINS - 1)];
    ++count;
    maxMs = std::max(maxMs, ms);
    sumMs += ms;
}

double FrameStats::Histogram::Percentile(double p) const {
    if (count == 0) return 0;
    // The bin holding the sample at rank ceil(p * count), reported by its upper edge.
    const auto rank = std::max<uint64_t>(1, static_cast<uint64_t>(p * static_cast<double>(count) + 0.999999));
    // With 150 samples, p 0.99 gives 148.5, so the rank is 149 and the walk stops at the bin where
    // the running count gets there.
    uint64_t seen = 0;
    for (size_t i = 0; i < BINS; ++i) {
        seen += bins[i];
        // The upper edge may lie past every sample, so maxMs caps it: a lone 12.345 ms sample has
        // the edge 12.35 and reports 12.345.
        if (seen >= rank) return std::min(maxMs, static_cast<double>(i + 1) * BIN_MS);
    }
    return maxMs;
}

void FrameStats::EndUpdate() {
    // The first frame's step wakes the whole scene: start-up, like the frame itself.
    lastUpdateMs_ = Ms(Clock::now() - updateStart_);
    if (firstFrameMs_ >= 0) update_.Add(Clock::now() - updateStart_);
}

void FrameStats::EndFrame(bool drawn) {
    const Clock::time_point now = Clock::now();
    if (firstFrameMs_ < 0) {
        // The first frame is start-up, not play: it counts only as the time to first frame.
        firstFrameMs_ = Ms(now - launch_);
        lastFrameMs_ = firstFrameMs_;
        return;
    }
    const Clock::duration took = now - frameStart_;
    frame_.Add(took);
    if (drawn) drawn_.Add(took);
    interval_.Add(took);
    const double ms = Ms(took);
    lastFrameMs_ = ms;
    if (ms > 16.0) {
        ++framesOver16Ms_;
        ++intervalOver16Ms_;
    }
    if (ms <= slowest_.back().ms) return;
    size_t at = SLOWEST - 1;
    // Shifts shorter entries down and drops the last: with 30, 20 and 18 held, a 25 ms frame
    // leaves 30, 25 and 20.
    for (; at > 0 && slowest_[at - 1].ms < ms; --at) slowest_[at] = slowest_[at - 1];
    slowest_[at] = Slow{Ms(frameStart_ - launch_) / 1000, ms, lastUpdateMs_};
}

std::string FrameStats::TakeInterval() {
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"at\":%.1f,\"frames\":%llu,\"frame_ms_p50\":%.2f,\"frame_ms_p99\":%.2f,"
                  "\"frame_ms_max\":%.2f,\"frames_over_16ms\":%llu}",
                  Ms(Clock::now() - launch_) / 1e3, static_cast<unsigned long long>(interval_.count),
                  interval_.Percentile(0.5), interval_.Percentile(0.99), interval_.maxMs,
                  static_cast<unsigned long long>(intervalOver16Ms_));
    // Bins, count and maximum must be cleared together, since Percentile walks the bins up to a
    // rank taken from count.
    interval_.bins.fill(0);
    interval_.count = 0;
    interval_.maxMs = 0;
    interval_.sumMs = 0;
    intervalOver16Ms_ = 0;
    return text;
}

std::string FrameStats::Report() const {
    char text[768];
    const auto mean = [](const Histogram& h) {
        return h.count > 0 ? h.sumMs / static_cast<double>(h.count) : 0;
    };
    std::snprintf(
        text, sizeof text,
        "{\"first_frame_ms\":%.1f,\"frames\":%llu,\"frame_ms_p50\":%.2f,\"frame_ms_p99\":%.2f,"
        "\"frame_ms_max\":%.2f,\"frame_ms_mean\":%.3f,\"frames_over_16ms\":%llu,"
        "\"update_ms_p50\":%.3f,\"update_ms_p99\":%.3f,\"update_ms_max\":%.2f,\"update_ms_mean\":%.4f,"
        "\"frames_drawn\":%llu,\"drawn_ms_p50\":%.2f,\"drawn_ms_p99\":%.2f,\"drawn_ms_max\":%.2f}",
        firstFrameMs_, static_cast<unsigned long long>(frame_.count), frame_.Percentile(0.5),
        frame_.Percentile(0.99), frame_.maxMs, mean(frame_), static_cast<unsigned long long>(framesOver16Ms_),
        update_.Percentile(0.5), update_.Percentile(0.99), update_.maxMs, mean(update_),
        static_cast<unsigned long long>(drawn_.count), drawn_.Percentile(0.5), drawn_.Percentile(0.99),
        drawn_.maxMs);
    std::string report = text;
    // Takes off the closing brace so that the slowest list can join the same object; the text
    // above must therefore fit the buffer whole.
    report.pop_back();
    report += ",\"slowest\":[";
    // Unfilled slots hold 0 ms and sit last, so the first of them ends the list.
    for (size_t i = 0; i < SLOWEST && slowest_[i].ms > 0; ++i) {
        std::snprintf(text, sizeof text, "%s{\"at_s\":%.2f,\"ms\":%.2f,\"update_ms\":%.2f}", i > 0 ? "," : "",
                      slowest_[i].atS, slowest_[i].ms, slowest_[i].updateMs);
        report += text;
    }
    return report + "]}";
}
