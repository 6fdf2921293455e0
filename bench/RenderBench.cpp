#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/art/Picture.h"
#include "platform/art/PictureSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"
#include "platform/runtime/Scene.h"
#include "scene/SceneAssembly.h"
#include "scene/SceneryAssembly.h"

namespace {

// Figure-sized pictures, as a team sheet would give.
class BenchPictures : public PictureSource {
public:
    BenchPictures() {
        for (const char* name : {"Figure", "Ball"}) {
            Picture& p = pictures_[name];
            p.width = 64;
            p.height = 128;
            p.pixels.assign(64 * 128, 0xc0ffffffu);
            p.pivotY = 0;
            p.pixelsPerUnit = 300;
        }
    }
    const Picture* Find(std::string_view name) override {
        auto it = pictures_.find(name);
        return it != pictures_.end() ? &it->second : nullptr;
    }
    std::vector<std::string> List(std::string_view) override { return {}; }
    void Unload(std::string_view) override {}

private:
    std::map<std::string, Picture, std::less<>> pictures_;
};

// The game's field and stadium in a 540x960 offscreen window with the software renderer; false (the
// benchmark skipped) when there is none.
bool OpenField(benchmark::State& state, Scene& scene, BenchPictures& art, Window& window) {
    if (!window.OpenOffscreen(540, 960, &art)) {
        state.SkipWithError("no offscreen target");
        return false;
    }
    window.Attach(scene);
    AssembleScenery(scene, SceneOptions{});
    return true;
}

// The field from the pitch view with 30 figures and their shadows, a ball with its trail and a 3D
// text, drawn offscreen with the software renderer: the slowest back end the game runs on.
void BM_DrawFieldFrame(benchmark::State& state) {
    Scene scene(1);
    BenchPictures art;
    Window window;
    if (!OpenField(state, scene, art, window)) return;
    for (int i = 0; i < 30; ++i) {
        GameObject& o = scene.CreateObject("Figure");
        o.transform.localPosition = {static_cast<float>(i % 5) * 0.8f - 1.6f, 0,
                                     static_cast<float>(i / 5) * 1.1f - 2.8f};
        if (i % 2 == 1) o.transform.localScale = {-1, 1, 1};
        SpriteRenderer* s = o.AddComponent<SpriteRenderer>();
        s->sprite = "Figure";
        s->shadow = true;
    }
    GameObject& ball = scene.CreateObject("Ball");
    ball.AddComponent<SpriteRenderer>()->sprite = "Ball";
    ball.AddComponent<TrailRenderer>();
    scene.CreateObject("Score").AddComponent<TextMesh>()->text = "24";
    scene.Begin();
    int frame = 0;
    for (auto _ : state) {
        ball.transform.localPosition = {0, 0.2f, 1.5f - 0.02f * static_cast<float>(frame++ % 100)};
        scene.Step(1.0f / 60);
        window.Render(scene);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawFieldFrame)->Unit(benchmark::kMillisecond);

// The stadium while the camera moves, as it follows a ball: every frame draws the ground afresh (the
// kept ground serves only a still camera), offscreen with the software renderer.
void BM_DrawMovingGroundFrame(benchmark::State& state) {
    Scene scene(1);
    BenchPictures art;
    Window window;
    if (!OpenField(state, scene, art, window)) return;
    scene.Begin();
    GameObject* camera = scene.FindWithTag("MainCamera");
    if (camera == nullptr) {
        state.SkipWithError("no camera");
        return;
    }
    const Vector3 start = camera->transform.localPosition;
    const Vector3 turn = camera->transform.localEulerAngles;
    int frame = 0;
    for (auto _ : state) {
        // Back and forth over the field and up towards the terraces, turning as it goes.
        const float t = static_cast<float>(frame++ % 240) / 240.0f;
        const float swing = t < 0.5f ? t * 2 : 2 - t * 2;
        camera->transform.localPosition = start + Vector3{6 * swing, 8 * swing, 20 * swing};
        camera->transform.localEulerAngles = turn - Vector3{45 * swing, 0, 0};
        scene.Step(1.0f / 60);
        window.Render(scene);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawMovingGroundFrame)->Unit(benchmark::kMillisecond);

}  // namespace
