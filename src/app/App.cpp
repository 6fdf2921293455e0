#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "platform/runtime/Scene.h"
#include "scene/SceneAssembly.h"

namespace {

// With no stop condition a headless run still ends, after this much game time.
constexpr double DEFAULT_HEADLESS_SECONDS = 60.0;

uint64_t SeedFrom(const Options& o) {
    if (o.seed) return *o.seed;
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int RunHeadless(const Options& o) {
    Scene scene(SeedFrom(o));
    SceneOptions sceneOptions;
    sceneOptions.headless = true;
    sceneOptions.autoplay = o.autoplay;
    sceneOptions.autoplaySkill = o.autoplaySkill;
    AssembleScene(scene, sceneOptions);

    HeadlessRunner runner;
    runner.seconds = o.seconds;
    if (!o.seconds && !o.overs) {
        std::fprintf(stderr, "zintara: no --seconds or --overs given; stopping after %.0f game seconds\n",
                     DEFAULT_HEADLESS_SECONDS);
        runner.seconds = DEFAULT_HEADLESS_SECONDS;
    }
    const HeadlessRunner::Result r = runner.Run(scene);
    if (r.hitFrameLimit) std::fprintf(stderr, "zintara: stopped at the frame limit; game time stood still\n");

    nlohmann::ordered_json summary;
    summary["frames"] = r.frames;
    summary["game_seconds"] = r.gameSeconds;
    summary["wall_seconds"] = r.wallSeconds;
    std::printf("%s\n", summary.dump().c_str());
    return 0;
}

}  // namespace

int RunApp(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "zintara: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::printf("Zintara: arcade cricket. You bat; tap to run, swipe to dive, shake for a power shot.\n%s",
                    UsageText().c_str());
        return 0;
    }
    return RunHeadless(o);
}
