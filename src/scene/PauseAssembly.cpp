/*
 * Builds the pause screen once per scene from pause.json: a backdrop, a centre block with title
 * and resume button, and an empty section for the objectives. The PausePanel sits on a holder of
 * its own, apart from the root it shows and hides, while pauseScript sits on that root and gets
 * the block and the section. PausePanel also keeps the section, which is how
 * PauseObjectivesSection finds it later.
 */
#include "scene/PauseAssembly.h"

#include <string>
#include <vector>

#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/ScreensAssembly.h"
#include "ui/PausePanel.h"
#include "ui/pauseScript.h"

namespace {

constexpr const char* SECTION_NAME = "PauseObjectives";

// Reads a list that must have as many numbers as its fallback.
std::vector<float> Numbers(const DataFile& f, const char* key, std::vector<float> fallback) {
    std::vector<float> v = f.Get<std::vector<float>>(f.root(), key, fallback);
    // Callers index the result without checking, up to o[3], so the length is settled here. Three
    // numbers for "objectives" are reported and all four defaults are used, never a mix of the
    // two.
    if (v.size() != fallback.size()) {
        f.Report(key, "needs " + std::to_string(fallback.size()) + " numbers");
        return fallback;
    }
    return v;
}

}  // namespace

void AssemblePause(Scene& scene) {
    // An existing PausePanel means the screen is built, so a second call adds no second holder or
    // root.
    if (scene.FindComponent<PausePanel>() != nullptr) return;
    const DataFile f = DataFile::Load("pause.json");
    f.CheckKeys(f.root(), {"backdrop", "middle", "block", "objectives"});
    UIBuilder ui(scene, UIStyle::Load());
    const Vector2 screen = scene.screenSize();

    GameObject& holder = scene.CreateObject("PausePanel");
    auto* pause = holder.AddComponent<PausePanel>();
    GameObject& root = ScreenRoot(scene, "PauseScreen");
    pause->panel = &root;
    // The match stays in view, dimmed; the backdrop takes the touches meant for the field.
    UIImage& dim = ui.Image(root.transform, "Backdrop", "", {0, 0});
    dim.color = f.Get<Color>(f.root(), "backdrop", Color::FromHex("#0B1830C0"));
    if (auto* r = dim.gameObject().GetComponent<UIRect>()) {
        r->PlaceByFraction(0.5f, 0.5f);
        r->SetSizeByFraction(1, 1);
    }

    const std::vector<float> middle = Numbers(f, "middle", {0.5f, 0.34f});
    GameObject& centre = ui.Element(root.transform, "Middle", {0, 0});
    centre.GetComponent<UIRect>()->PlaceByFraction(middle[0], middle[1]);
    const std::vector<float> blockSize = Numbers(f, "block", {0.8f, 0.26f});
    // Fractions become screen units because the children below are sized from them: 0.8 by 0.26 on
    // a 1080 by 1920 screen gives 864 by 499.2.
    const Vector2 size{blockSize[0] * screen.x, blockSize[1] * screen.y};
    UIImage& block = ui.Panel(centre.transform, "CentreBlock", size);
    UIText& title = ui.Title(block.transform(), "Title", "PAUSED");
    title.style.fontSize = 56;
    title.transform().localPosition = {0, 0.24f * size.y, 0};
    UIButton& resume = ui.Button(block.transform(), "Resume", "RESUME", {0.7f * size.x, 0.34f * size.y});
    // Title and button are offset from the block's centre by shares of its height, so they keep
    // their spacing when "block" changes. At 499.2 high the title sits about 120 above the centre
    // and the button about 90 below.
    resume.transform().localPosition = {0, -0.18f * size.y, 0};
    if (auto* face = resume.gameObject().GetComponent<UIImage>()) face->color = Palette("green");
    // The click keeps a plain pointer to the PausePanel, which therefore has to live as long as
    // the button.
    resume.onClick = [pause] { pause->Resume(); };

    const std::vector<float> o = Numbers(f, "objectives", {0.5f, 0.66f, 0.88f, 0.3f});
    GameObject& section = ui.Element(root.transform, SECTION_NAME, {0, 0});
    auto* rect = section.GetComponent<UIRect>();
    rect->PlaceByFraction(o[0], o[1]);
    rect->SetSizeByFraction(o[2], o[3]);

    auto* layout = root.AddComponent<pauseScript>();
    layout->centreBlock = &block.gameObject();
    layout->objectivesPanel = &section;
    pause->objectivesSection = &section;
    // Hidden only after everything is wired; the holder stays active.
    root.SetActive(false);
}

// The lookup needs no null check of its own, since the call before it leaves a PausePanel in the
// scene either way.
GameObject& PauseObjectivesSection(Scene& scene) {
    AssemblePause(scene);
    return *scene.FindComponent<PausePanel>()->objectivesSection;
}
