/*
 * Prepares two hidden layers of falling pieces and registers a template for each, so that a
 * celebration can be started by creating an object by name. The looks are read once from the data
 * file into each layer's Confetti. An object made from a template carries a ScreenCelebration that
 * is handed the shared layer. The HUD must already exist when this runs, or the layers keep the
 * place they were created in.
 */
#include "scene/CelebrationAssembly.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIRect.h"
#include "scene/ScreensAssembly.h"
#include "ui/Confetti.h"
#include "ui/ScreenCelebration.h"

namespace {

using nlohmann::json;

// A full-screen layer of falling pieces, hidden until its celebration starts.
GameObject& Layer(Scene& scene, const DataFile& f, const char* name) {
    const json& d = f.Object(f.root(), name);
    GameObject& layer = ScreenRoot(scene, std::string(name) + "Layer");
    auto* confetti = layer.AddComponent<Confetti>();
    confetti->pieces = f.Get(d, "pieces", 48);
    confetti->minFall = f.Get(d, "minFall", 0.12f);
    confetti->maxFall = f.Get(d, "maxFall", 0.3f);
    confetti->picture = f.GetOptional<std::string>(d, "picture", "", name);
    const std::vector<float> size = f.Get<std::vector<float>>(d, "pieceSize", {10, 16});
    if (size.size() == 2) {
        confetti->pieceSize = {size[0], size[1]};
    } else {
        // A size list of the wrong length is reported and the component's own piece size stays.
        f.Report(std::string(name) + ".pieceSize", "needs two numbers");
    }
    confetti->colours = f.GetOptional(d, "colours", confetti->colours, name);
    layer.SetActive(false);
    return layer;
}

void Register(Scene& scene, const char* templateName, GameObject& layer) {
    // The template keeps a reference to the layer and the bare name pointer, so both must last as
    // long as the template can be used; the names passed here are string literals.
    scene.RegisterTemplate(templateName, [&layer, templateName](Scene& s, Transform* parent) -> GameObject& {
        GameObject& o = s.CreateObject(templateName, parent);
        o.AddComponent<ScreenCelebration>()->SetLayer(&layer);
        return o;
    });
}

// The pieces fall over the field and behind every plate and word of the screens ("WIN STREAK",
// "+100 COINS", the score read whole): the layers are drawn first on the canvas, before the HUD.
void PutBehindTheScreens(Scene& scene, std::initializer_list<GameObject*> layers) {
    const GameObject* hud = scene.Find("HUD");
    if (hud == nullptr || hud->transform.parent() == nullptr) return;
    const auto& roots = hud->transform.parent()->children();
    // The place is found before anything moves, since moving changes the list being searched. With
    // the HUD at 2 and the layers after it, the first layer goes to 2, the second to 3, and the
    // HUD ends at 4.
    size_t at = 0;
    while (at < roots.size() && roots[at] != &hud->transform) ++at;
    for (GameObject* layer : layers) layer->transform.SetSiblingIndex(at++);
}
}  // namespace

void AssembleCelebrations(Scene& scene) {
    const DataFile f = DataFile::Load("celebrations.json");
    GameObject& win = Layer(scene, f, "win");
    GameObject& coins = Layer(scene, f, "coins");
    PutBehindTheScreens(scene, {&win, &coins});
    Register(scene, "winParticle", win);
    Register(scene, "CoinParticale", coins);
}
