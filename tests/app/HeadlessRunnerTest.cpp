#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Scene.h"

namespace {

// A run ends at its stop and is done; a run that cannot get there is ended by a guard that says why,
// and is failed, never done.
TEST(HeadlessRunner, ARunThatCannotProgressIsEndedAndSaysWhy) {
    const struct {
        const char* what;
        float timeScale;
        bool progressing;
        const char* says;  // "" for a run that reaches its stop
    } cases[] = {
        {"overs ending", 1, true, ""},
        {"no over ending", 1, false, "stopped: no over ended in 1200.0 s of game time (0 so far"},
        {"game time standing still", 0, true, "stopped: game time stood still at 0.0 s for 36000 frames"},
    };
    for (const auto& c : cases) {
        Scene scene(1);
        scene.Begin();
        scene.time().timeScale = c.timeScale;
        HeadlessRunner runner;
        runner.seconds = 2 * HeadlessRunner::NO_PROGRESS_SECONDS;
        // An over every minute of game time, or none.
        runner.progress = [&scene, &c] {
            return c.progressing ? static_cast<long long>(scene.time().time / 60) : 0LL;
        };
        const HeadlessRunner::Result r = runner.Run(scene);
        EXPECT_EQ(r.failed(), c.says[0] != '\0') << c.what << ": " << r.failure;
        EXPECT_EQ(r.failure.rfind(c.says, 0), 0u) << c.what << ": " << r.failure;
        if (!r.failed()) {
            EXPECT_NEAR(r.gameSeconds, *runner.seconds, 0.1) << c.what;
        }
    }
}

}  // namespace
