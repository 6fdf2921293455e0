#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/ServiceHost.h"
#include "core/OverLog.h"
#include "platform/runtime/Scene.h"
#include "platform/store/SaveDirectory.h"
#include "platform/store/StoreDump.h"
#include "scene/SceneAssembly.h"

namespace {

// With no stop condition a headless run still ends, after this much game time.
constexpr double DEFAULT_HEADLESS_SECONDS = 60.0;

uint64_t SeedFrom(const Options& o) {
    if (o.seed) return *o.seed;
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int RunHeadless(const Options& o) {
    ServiceHost host(o.dataDir);
    Scene scene(SeedFrom(o));
    scene.services() = host.services();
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
    OverLog* overLog = scene.FindComponent<OverLog>();
    int oversEnded = 0;
    // Totals of the counts the field adds to each over (sixes, overthrows, ...), in first-seen order.
    std::vector<std::pair<std::string, long long>> totals;
    runner.afterFrame = [&] {
        if (overLog == nullptr) return;
        for (const OverRecord& record : overLog->Drain()) {
            ++oversEnded;
            std::printf("%s\n", record.ToJson().c_str());
            for (const auto& [name, n] : record.counts) {
                auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == name; });
                if (it == totals.end()) {
                    totals.emplace_back(name, n);
                } else {
                    it->second += n;
                }
            }
        }
    };
    if (o.overs) runner.shouldStop = [&] { return oversEnded >= *o.overs; };
    const HeadlessRunner::Result r = runner.Run(scene);
    if (r.hitFrameLimit) std::fprintf(stderr, "zintara: stopped at the frame limit; game time stood still\n");

    nlohmann::ordered_json summary;
    summary["frames"] = r.frames;
    summary["game_seconds"] = r.gameSeconds;
    summary["wall_seconds"] = r.wallSeconds;
    if (overLog != nullptr) {
        const OverSummary over = overLog->Summary();
        summary["overs"] = over.overs;
        summary["won"] = over.won;
        summary["lost"] = over.lost;
        summary["games"] = over.games;
        summary["total_score"] = over.totalScore;
        summary["high_score"] = over.highScore;
        for (const auto& [name, n] : totals) summary[name] = n;
    }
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
    if (o.dumpStore) {
        std::printf("%s\n", DumpStore(SaveDirectory::Resolve(o.dataDir)).c_str());
        return 0;
    }
    return RunHeadless(o);
}
