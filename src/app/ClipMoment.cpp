/*
 * Reads the clip settings and picks the stretch of a run worth showing. The four telling methods
 * only store what they are given; Choose does the work at the end. It takes the last entry of each
 * list as the latest, so moments must be told in the order of game time. It also counts on Load's
 * limits, which keep the longest length from falling below the shortest.
 */
#include "app/ClipMoment.h"

#include <algorithm>

#include "platform/runtime/DataFile.h"

ClipSettings ClipSettings::Load() {
    const DataFile file = DataFile::Load("clip.json");
    ClipSettings s;
    file.CheckKeys(file.root(), {"fps", "minSeconds", "maxSeconds", "leadIn", "leadOut", "perfectRunGap",
                                 "perfectRunsInASequence", "quality", "lossless", "method", "keyFrameEvery"});
    s.fps = std::clamp(file.Get<int>("fps", s.fps), 1, 60);
    s.minSeconds = std::clamp(file.Get<double>("minSeconds", s.minSeconds), 0.5, 30.0);
    // The shortest length is limited first, as it is the lower bound here: 10 with a longest of 8
    // gives 10 for both.
    s.maxSeconds = std::clamp(file.Get<double>("maxSeconds", s.maxSeconds), s.minSeconds, 30.0);
    s.leadIn = std::clamp(file.Get<double>("leadIn", s.leadIn), 0.0, s.maxSeconds);
    s.leadOut = std::clamp(file.Get<double>("leadOut", s.leadOut), 0.0, s.maxSeconds);
    s.perfectRunGap = std::max(0.0, file.Get<double>("perfectRunGap", s.perfectRunGap));
    s.perfectRunsInASequence = std::max(1, file.Get<int>("perfectRunsInASequence", s.perfectRunsInASequence));
    s.quality = std::clamp(file.Get<float>("quality", s.quality), 0.0f, 100.0f);
    s.lossless = file.Get<bool>("lossless", s.lossless);
    s.method = std::clamp(file.Get<int>("method", s.method), 0, 6);
    s.keyFrameEvery = std::clamp(file.Get<int>("keyFrameEvery", s.keyFrameEvery), 1, 1000);
    return s;
}

void ClipMoment::Six(double at) {
    sixes_.push_back(at);
}

void ClipMoment::PerfectRun(double at, int over) {
    perfects_.push_back(Perfect{at, over});
}

void ClipMoment::OverBegan(double at) {
    // Each new over replaces the one before; until its end is told it has no length.
    lastOver_ = Span{at, at};
}

void ClipMoment::OverEnded(double at) {
    if (lastOver_) lastOver_->to = at;
}

std::optional<ClipMoment::Span> ClipMoment::Choose(const ClipSettings& settings, double runEnd) const {
    // The highlight: its first and last moments.
    std::optional<Span> best;
    if (!sixes_.empty()) best = Span{sixes_.back(), sixes_.back()};
    // The last sequence of perfect runs: walk back from the last one while they stay close, in one over.
    for (size_t end = perfects_.size(); end > 0; --end) {
        // With a gap of 5 and two to a sequence, perfect runs at 10, 13 and 20 s of one over leave
        // 20 alone, so the next turn finds 10 to 13.
        size_t first = end - 1;
        while (first > 0 && perfects_[first - 1].over == perfects_[end - 1].over &&
               perfects_[first].at - perfects_[first - 1].at <= settings.perfectRunGap)
            --first;
        if (static_cast<int>(end - first) < settings.perfectRunsInASequence) continue;
        const Span sequence{perfects_[first].at, perfects_[end - 1].at};
        // Whichever ends later wins; on a tie the six stays.
        if (!best || sequence.to > best->to) best = sequence;
        break;
    }
    Span span;
    if (best) {
        span = Span{best->from - settings.leadIn, best->to + settings.leadOut};
    } else if (lastOver_) {
        // The end of the last over, and as much of it as a clip holds.
        span = Span{lastOver_->from, std::max(lastOver_->to, lastOver_->from) + settings.leadOut};
    } else {
        return std::nullopt;
    }
    // Within the clip's lengths: a long sequence keeps its end, a short moment grows on both sides.
    if (span.to - span.from > settings.maxSeconds) span.from = span.to - settings.maxSeconds;
    if (span.to - span.from < settings.minSeconds) {
        // A span from 9 to 11 s with a shortest length of 4 grows by 1 on each side, to 8 to 12.
        const double grow = (settings.minSeconds - (span.to - span.from)) / 2;
        span.from -= grow;
        span.to += grow;
    }
    // Within the run.
    if (span.to > runEnd) {
        // The span slides back whole, so its start must move before its end is overwritten.
        span.from -= span.to - runEnd;
        span.to = runEnd;
    }
    if (span.from < 0) {
        // Slides forward, but not past the run's end: a run of 3 s with a span from -1.5 to 3
        // gives 0 to 3, even if that is under the shortest length.
        span.to = std::min(runEnd, span.to - span.from);
        span.from = 0;
    }
    return span;
}
