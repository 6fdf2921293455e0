/*
 * Turns a recorded run into an animated WebP by replaying it. When the request names no stretch,
 * FindMoment plays the whole run undrawn and lets ClipMoment choose one. MakeClip then opens a
 * second player on the same run, draws the frames of that stretch at evenly spaced game times and
 * hands them to the encoder in order. The file is written only after the last frame is encoded, so
 * an earlier failure returns with its reason in the outcome's error and leaves the output path
 * untouched.
 */
#include "app/ClipMaker.h"

#include <chrono>
#include <cmath>

#include "app/ClipMoment.h"
#include "app/ReplayPlayer.h"
#include "core/OverLog.h"
#include "platform/art/Picture.h"
#include "platform/render/WebpAnimation.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr const char* SIXES = "sixes";
// Game time drawn before a clip's first frame.
constexpr double WARM_UP = 0.1;
constexpr const char* PERFECT_RUNS = "perfect_runs";

// The run played once without drawing, noting its highlights.
std::string FindMoment(const ClipRequest& request, const ClipSettings& settings, ClipMoment::Span& span) {
    // This player goes to the run's end, so MakeClip opens one of its own to start again from the
    // beginning.
    ReplayPlayer player(false);
    if (std::string error = player.Open(request.run); !error.empty()) return error;
    ClipMoment moment;
    OverLog* log = player.overLog();
    bool inPlay = false;
    int over = 0;
    int sixes = 0;
    int perfects = 0;
    while (player.Step()) {
        // Without a log the run is still played out; no over is noted, and Choose then finds
        // nothing to show.
        if (log == nullptr) continue;
        const double t = player.scene().time().time;
        // inPlay still holds the state after the previous step, so this is true only on the step
        // an over begins. The tallies restart with it because the log's counts are those of the
        // over in play.
        if (log->overInPlay() && !inPlay) {
            moment.OverBegan(t);
            ++over;
            sixes = 0;
            perfects = 0;
        }
        if (!log->overInPlay() && inPlay) moment.OverEnded(t);
        inPlay = log->overInPlay();
        if (!inPlay) continue;
        // A step can raise the count by more than one: from 1 to 3, two sixes are noted at the
        // same time.
        for (const int n = log->CountInPlay(SIXES); sixes < n; ++sixes) moment.Six(t);
        for (const int n = log->CountInPlay(PERFECT_RUNS); perfects < n; ++perfects)
            moment.PerfectRun(t, over);
    }
    // A run that stops in the middle of an over still gives that over an end.
    if (inPlay) moment.OverEnded(player.scene().time().time);
    const std::optional<ClipMoment::Span> chosen = moment.Choose(settings, player.scene().time().time);
    if (!chosen) return "the run " + request.run + " has no over to make a clip of";
    span = *chosen;
    return "";
}

// Half the size each way, each pixel the mean of four.
Picture Halved(const Picture& p) {
    // An odd last row or column would be left out; 540x960 becomes 270x480.
    Picture half;
    half.width = p.width / 2;
    half.height = p.height / 2;
    half.pixels.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height));
    for (int y = 0; y < half.height; ++y) {
        const uint32_t* row0 = p.pixels.data() + static_cast<size_t>(2 * y) * static_cast<size_t>(p.width);
        const uint32_t* row1 = row0 + p.width;
        for (int x = 0; x < half.width; ++x) {
            const uint32_t q[4] = {row0[2 * x], row0[2 * x + 1], row1[2 * x], row1[2 * x + 1]};
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds the mean to the nearest: 1, 2, 2, 2 add up to 7, and 9 / 4
                // gives 2 where 7 / 4 would give 1. The largest sum, 1022, gives 255, so no
                // channel spills into the next.
                uint32_t sum = 2;
                for (const uint32_t v : q) sum += (v >> shift) & 0xffu;
                out |= (sum / 4) << shift;
            }
            half.pixels[static_cast<size_t>(y) * static_cast<size_t>(half.width) + static_cast<size_t>(x)] =
                out;
        }
    }
    return half;
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

}  // namespace

ClipOutcome MakeClip(const ClipRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    ClipOutcome outcome;
    const ClipSettings settings = ClipSettings::Load();
    ClipMoment::Span span;
    // One end alone counts as none, and the moment is searched for.
    if (request.from && request.to) {
        span = ClipMoment::Span{*request.from, *request.to};
        if (span.to <= span.from) {
            outcome.error = "--to must come after --from";
            return outcome;
        }
        // The small allowance keeps a stretch of exactly the longest length from being refused for
        // floating point rounding.
        if (span.to - span.from > settings.maxSeconds + 1e-9) {
            outcome.error = "a clip lasts at most " + Seconds(settings.maxSeconds) + " s; --from " +
                            Seconds(span.from) + " --to " + Seconds(span.to) + " asks for more";
            return outcome;
        }
    } else if (std::string error = FindMoment(request, settings, span); !error.empty()) {
        outcome.error = error;
        return outcome;
    }
    // At 30 frames a second 8 s make 240 frames; 0.01 s would round to none, so one is the least.
    const int frames = std::max(1, static_cast<int>(std::lround((span.to - span.from) * settings.fps)));

    ReplayPlayer player(true);
    if (std::string error = player.Open(request.run); !error.empty()) {
        outcome.error = error;
        return outcome;
    }
    WebpAnimation::Settings encoding;
    encoding.width = request.small ? 270 : 540;
    encoding.height = request.small ? 480 : 960;
    encoding.quality = settings.quality;
    encoding.lossless = settings.lossless;
    encoding.method = settings.method;
    encoding.keyFrameEvery = settings.keyFrameEvery;
    WebpAnimation animation(encoding);
    if (!animation.error().empty()) {
        outcome.error = animation.error();
        return outcome;
    }
    // Each time is worked out from k, not by adding rounded steps: at 30 frames a second they are
    // 0, 33, 67, 100 ms, while adding 33 would put frame 240 at 7920 instead of 8000.
    const auto ms = [&](int k) { return static_cast<int>(std::lround(k * 1000.0 / settings.fps)); };
    Picture frame;
    for (int k = 0; k < frames; ++k) {
        // The frame a screenshot at this game time shows: the first one at or after it.
        const double at = span.from + static_cast<double>(k) / settings.fps;
        // What is drawn is kept from frame to frame: the frames just before the first are drawn too,
        // for it to look as the window showed it.
        if (!player.StepTo(at, k == 0 ? span.from - WARM_UP : at)) {
            // A stretch asked for may lie past the run's end, which shows only when the replay
            // gets there.
            outcome.error = "the run " + request.run + " ends at " + Seconds(player.scene().time().time) +
                            " s of game time, before the clip's " + Seconds(at) + " s";
            return outcome;
        }
        if (!player.Render(frame)) {
            outcome.error = "the clip's frames could not be drawn";
            return outcome;
        }
        if (!animation.Add(request.small ? Halved(frame) : frame, ms(k))) {
            outcome.error = animation.error();
            return outcome;
        }
        // The last call tells frames of frames before the file is written, so it doesn't mean the
        // clip is ready.
        if (request.progress) request.progress(k + 1, frames);
    }
    // The end time is what gives the last frame its length.
    const std::vector<uint8_t> bytes = animation.Finish(ms(frames));
    if (bytes.empty()) {
        outcome.error = animation.error();
        return outcome;
    }
    if (std::string error = WebpAnimation::WriteFile(bytes, request.out); !error.empty()) {
        outcome.error = error;
        return outcome;
    }
    outcome.frames = frames;
    outcome.width = encoding.width;
    outcome.height = encoding.height;
    outcome.from = span.from;
    // The end as drawn, not as asked: 3.02 s from 2 s make 91 frames at 30 a second, so the clip
    // ends at about 5.03 s.
    outcome.to = span.from + static_cast<double>(frames) / settings.fps;
    outcome.bytes = bytes.size();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}
