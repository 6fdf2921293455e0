#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "SceneHarness.h"
#include "ScreenShots.h"
#include "levels/CoolSpawner.h"
#include "platform/art/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// The least a coin or a dive token may be drawn across at 540 x 960 for a player to tell it at a
// glance on the pitch: smaller, it reads as a fleck of dirt.
constexpr float LEAST_PIXELS = 14.0f;

struct PickupSight {
    int frames = 0;             // frames with a grown pickup on the screen
    int undrawn = 0;            // of those, frames with a pickup on the screen the renderer did not draw
    int tooSmall = 0;           // frames with a pickup drawn smaller than LEAST_PIXELS either way
    int coins = 0, tokens = 0;  // pickups seen grown, by kind
    float smallestCoin = 1e9f, smallestToken = 1e9f;
};

bool IsPickup(const GameObject& o) {
    return (o.name == "Coin" || o.name == "DiveToken") && o.GetComponent<CoolSpawner>() != nullptr;
}

// The pickup the sprite's object belongs to (itself or its parent), or null.
const GameObject* PickupOf(const SpriteRenderer& s) {
    const GameObject* o = &s.gameObject();
    if (IsPickup(*o)) return o;
    const Transform* parent = o->transform.parent();
    return parent != nullptr && IsPickup(parent->gameObject()) ? &parent->gameObject() : nullptr;
}

// Where a pickup stands lies within the screen, in front of the camera.
bool OnScreen(const Scene& scene, const GameObject& pickup) {
    const Camera* camera = Camera::Main(scene);
    if (camera == nullptr) return false;
    const Vector3 s = camera->WorldToScreen(pickup.transform.position());
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= scene.screenSize().x && s.y <= scene.screenSize().y;
}

// Plays a seeded match headless and, in every frame with a pickup on the screen that has popped in to
// its own size (and is not vanishing), draws the world as the window would and reads back the
// rectangle each pickup was drawn over.
PickupSight Watch(uint64_t seed, double seconds) {
    SceneHarness h(seed, true, 0.8f, nullptr, false);
    ArtLibrary art;
    RegisterGameArt(art);
    Window window;
    PickupSight sight;
    if (!window.OpenOffscreen(540, 960, &art)) {
        ADD_FAILURE() << "no offscreen window";
        return sight;
    }
    // The teams' sheets come from the window's pictures, as in the game.
    h.scene.services().pictures = window.textures();
    SceneOptions options;
    options.headless = false;
    options.autoplay = true;
    options.autoplaySkill = 0.8f;
    h.Assemble(options);
    window.world()->KeepDrawn(true);
    const GameObject* spawner = h.scene.FindWithTag("CoinSpawner");
    if (spawner == nullptr) {
        ADD_FAILURE() << "no coin spawner";
        return sight;
    }
    // By object id (a pickup's memory may be reused by the next one): the pickups that began their pop
    // (it starts from nothing), those that grew to their size, and those already counted.
    std::map<uint64_t, int> stage;
    ScreenShots shots(h.scene);
    h.RunUntil(
        [&] {
            std::vector<const GameObject*> grown;
            for (const Transform* child : spawner->transform.children()) {
                const GameObject& o = child->gameObject();
                const auto* pop = o.GetComponent<CoolSpawner>();
                if (!o.activeInHierarchy() || pop == nullptr || pop->vanishing()) continue;
                int& at = stage[o.id()];
                const bool full = o.transform.localScale.y >= pop->scaleTo.y * 0.999f;
                if (at == 0 && !full) at = 1;
                if (at == 1 && full) at = 2;
                if (at >= 2 && OnScreen(h.scene, o)) grown.push_back(&o);
            }
            if (grown.empty()) return false;
            ++sight.frames;
            window.Render(h.scene);
            bool undrawn = false, small = false;
            for (const GameObject* pickup : grown) {
                const bool coin = pickup->name == "Coin";
                if (int& at = stage[pickup->id()]; at == 2) {
                    at = 3;
                    ++(coin ? sight.coins : sight.tokens);
                    shots.Take(h.scene, "pickup_" + std::to_string(seed) + "_" +
                                            std::to_string(sight.coins + sight.tokens) + "_" + pickup->name);
                }
                float across = -1;
                for (const WorldRenderer::Drawn& d : window.world()->drawn()) {
                    if (PickupOf(*d.sprite) == pickup)
                        across = std::max(across, std::min(d.rect.w, d.rect.h));
                }
                if (across < 0) {
                    undrawn = true;
                    continue;
                }
                small = small || across < LEAST_PIXELS;
                float& smallest = coin ? sight.smallestCoin : sight.smallestToken;
                smallest = std::min(smallest, across);
            }
            sight.undrawn += undrawn;
            sight.tooSmall += small;
            return false;
        },
        seconds);
    std::printf(
        "seed %llu: %d frames with pickups on screen (%d coins, %d dive tokens); undrawn %d, "
        "too small %d; smallest coin %.1f px, token %.1f px\n",
        static_cast<unsigned long long>(seed), sight.frames, sight.coins, sight.tokens, sight.undrawn,
        sight.tooSmall, sight.smallestCoin, sight.smallestToken);
    return sight;
}

// Every coin and dive token on the screen is drawn large enough to be told at phone size, however far
// the camera has pulled back.
TEST(PickupDrawing, EveryCoinAndDiveTokenIsDrawnAtLeastReadableSize) {
    int coins = 0, tokens = 0;
    for (const uint64_t seed : {3ull, 7ull, 11ull, 19ull, 23ull, 31ull}) {
        SCOPED_TRACE(seed);
        const PickupSight s = Watch(seed, 240);
        EXPECT_EQ(s.undrawn, 0);
        EXPECT_EQ(s.tooSmall, 0);
        coins += s.coins;
        tokens += s.tokens;
    }
    // Both kinds must have been on the screen for the test to judge them.
    EXPECT_GT(coins, 10);
    EXPECT_GT(tokens, 2);
}

}  // namespace

namespace {

// A coin bobs gently on the screen over its spot, unless the player asked for less motion; either
// way only its picture moves, never the coin a runner touches.
TEST(PickupDrawing, ACoinBobsOverItsSpotUnlessMotionIsReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduce motion on" : "reduce motion off");
        SceneHarness h(5, false, 0.8f,
                       [&](MemoryKeyValueStore& p) { p.SetInt("ReduceMotion", reduced ? 1 : 0); });
        h.Run(1);
        GameObject* spawner = h.scene.FindWithTag("CoinSpawner");
        const Camera* camera = Camera::Main(h.scene);
        ASSERT_TRUE(spawner != nullptr && camera != nullptr);
        // Wherever the view looks before the match, in the middle of it.
        const Vector3 spot = camera->transform().position() + camera->transform().forward() * 6.0f;
        GameObject* coin = h.scene.Instantiate("Coin", spot, &spawner->transform);
        ASSERT_NE(coin, nullptr);
        ASSERT_FALSE(coin->transform.children().empty());
        const Transform& picture = *coin->transform.children().front();
        // Popped in.
        h.Run(1);
        float low = 1e9f, high = -1e9f, drift = 0;
        for (int f = 0; f < 90; ++f) {
            h.Frame();
            const float y = camera->WorldToScreen(picture.position()).y - camera->WorldToScreen(spot).y;
            low = std::min(low, y);
            high = std::max(high, y);
            drift = std::max(drift, (coin->transform.position() - spot).Magnitude());
        }
        std::printf("%s: the picture went %.1f px up and down\n", reduced ? "reduced" : "full", high - low);
        EXPECT_FLOAT_EQ(drift, 0.0f) << "the coin itself stays on its spot";
        if (reduced) {
            EXPECT_LT(high - low, 0.01f);
        } else {
            EXPECT_GT(high - low, 2.0f) << "a bob the eye can see";
            EXPECT_LT(high - low, 12.0f) << "and a gentle one";
        }
    }
}

}  // namespace
