#include "scene/TutorialAssembly.h"

#include <string>

#include "autoplay/TutorialAutoPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/MenuLayout.h"
#include "scene/SceneAssembly.h"
#include "scene/ScreensAssembly.h"
#include "tutorial/TutGUI.h"
#include "tutorial/TutorialControl.h"

namespace {

constexpr int HINTS[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 19, 20};

Color Hex(const MenuLayout& l, const char* key, const char* fallback) {
    return l.data().Get<Color>(key, Color::FromHex(fallback));
}

// One hint card: the picture with its title and a line or two under it, on a dark card.
GameObject& HintCard(const MenuLayout& l, Transform& parent, int n) {
    const std::string id = std::to_string(n);
    const nlohmann::json& hints =
        l.data().root().contains("hints") ? l.data().root()["hints"] : nlohmann::json::object();
    const nlohmann::json& hint = hints.contains(id) ? hints[id] : nlohmann::json::object();
    if (!hints.contains(id)) l.data().Report("hints." + id, "is missing");
    GameObject& card = l.FullScreen(parent, "tutText" + id);
    UIImage& back = l.Plate(card.transform, "Card", "card", Hex(l, "card", "#14233CF0"));
    back.raycastTarget = false;
    l.Picture(card.transform, "Picture", l.data().Get<std::string>(hint, "picture", "Hint_Tap"),
              "cardPicture");
    l.Label(card.transform, "Title", l.data().Get<std::string>(hint, "title", ""), 34, "cardTitle",
            Palette("gold"));
    UIText& text =
        l.Label(card.transform, "Text", l.data().Get<std::string>(hint, "text", ""), 22, "cardText");
    text.style.maxWidth = l.Rect("cardText").w * l.scene().screenSize().x;
    return card;
}

// A gesture to make, drawn as its glyph (turned by `angle` degrees) with its word under it.
GameObject& GestureIcon(const MenuLayout& l, Transform& parent, const std::string& name,
                        const std::string& glyph, float angle, const std::string& key) {
    GameObject& group = l.FullScreen(parent, name);
    UIImage& icon = l.Picture(group.transform, "Glyph", glyph, key + "Icon");
    icon.gameObject().transform.localEulerAngles = Vector3{0, 0, angle};
    l.Label(group.transform, "Word", l.Text("words", key.c_str(), ""), 30, key + "Word", Palette("gold"));
    return group;
}

}  // namespace

void AssembleTutorial(Scene& scene, const SceneOptions& options) {
    TutorialControl* tutorial = scene.FindComponent<TutorialControl>();
    UIBuilder ui(scene, UIStyle::Load());
    const MenuLayout l(scene, ui, "tutorial.json");
    if (tutorial != nullptr) {
        tutorial->slowRunsThreshold = static_cast<int>(l.data().Get<float>("slowRunsThreshold", 1));
        tutorial->startGuided = options.tutorial;
        // A player's own launch, in the game's window; not the built-in player's, nor a scene that
        // runs without the application around it.
        tutorial->askFirstLaunch = scene.services().app != nullptr && !options.autoplay && !options.tutorial;
    }

    GameObject& root = l.FullScreen(ScreensCanvas(scene).transform, "TutGUI");
    auto* gui = root.AddComponent<TutGUI>();
    Transform& r = root.transform;

    UIImage& panel = l.Plate(r, "Panel", "panel", Hex(l, "backing", "#0B1830C8"));
    panel.cornerRadius = 0;
    panel.raycastTarget = false;
    gui->Panel = &panel.gameObject();

    UIImage& vortle = l.Picture(r, "Vortle", l.data().Get<std::string>("vortle", "cheerleader1"), "vortle");
    // He stands on his resting place and rises from below the screen's edge.
    vortle.gameObject().GetComponent<UIRect>()->pivot = {0.5f, 1.0f};
    gui->Vortle = &vortle.gameObject();

    GameObject& texts = l.Place(ui.Element(r, "tutTexts", {1, 1}), "texts");
    gui->tutTexts = &texts;
    for (const int n : HINTS) gui->hints[n] = &HintCard(l, texts.transform, n);

    gui->TapIcon = &GestureIcon(l, r, "TapIcon", "Glyph_Tap", 0, "tap");
    // The swipe glyph points along the screen; the dive's swipe goes up it.
    gui->SwipeIcon = &GestureIcon(l, r, "SwipeIcon", "Glyph_Swipe", 90, "swipe");
    gui->Perfect_UI_animation = &l.Picture(r, "PerfectPointer", "Glyph_Tap", "perfectPointer").gameObject();
    gui->Meter_UI_animation = &l.Picture(r, "MeterPointer", "Glyph_Tap", "meterPointer").gameObject();

    // The whole screen is the tap button, so a tap anywhere (or Space) goes on; its label says so.
    GameObject& tap = l.Place(ui.Element(r, "TapButton", {1, 1}), "tapButton");
    tap.AddComponent<UIButton>();
    l.Label(tap.transform, "Label", l.data().Get<std::string>("tapLabel", "TAP TO CONTINUE"), 30, "tapLabel");
    gui->tapButton = &tap;

    if (options.autoplay) scene.CreateObject("TutorialAutoPlayer").AddComponent<TutorialAutoPlayer>();
}
