/*
 * Builds the widgets of the side panels from named boxes in panels.json. Each helper makes its
 * element through the shared UIBuilder with a throwaway size, then Place gives it the box's
 * position and size as fractions of the screen. Font sizes and text widths are in screen units
 * instead, so Label and Button multiply the box by the screen size themselves.
 */
#include "scene/PanelLayout.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"

PanelLayout::PanelLayout(Scene& scene)
    : scene_(scene),
      ui_(scene, UIStyle::Load()),
      file_("panels.json"),
      addresses_(DataFile::Load("services.json")) {}

std::string PanelLayout::Text(const char* key, const char* fallback) const {
    return data().Get<std::string>(file_.Section("texts"), key, fallback);
}

std::string PanelLayout::Address(const char* key) const {
    return addresses_.Get<std::string>(key, "");
}

// An object without a UIRect is left as it was made, and its caller is not told.
void PanelLayout::Place(GameObject& o, const std::string& box) {
    const LayoutBox f = Box(box);
    UIRect* r = o.GetComponent<UIRect>();
    if (r == nullptr) return;
    // Placed on the screen: the roots these panels hang under fill the screen from its corner.
    r->PlaceByFraction(f.x, f.y);
    r->SetSizeByFraction(f.w, f.h);
}

// Handed back hidden, so a half-built panel is not shown; whoever opens the panel activates it.
GameObject& PanelLayout::Root(const std::string& name) {
    GameObject& root = ScreenRoot(scene_, name);
    root.SetActive(false);
    return root;
}

UIImage& PanelLayout::Backdrop(Transform& parent) {
    // The empty picture name leaves a plain tinted rectangle, and the size of 0 is replaced below
    // once the rect is found.
    UIImage& dim = ui_.Image(parent, "Backdrop", "", {0, 0});
    dim.color = Color::FromHex("#000000A0");
    if (auto* r = dim.gameObject().GetComponent<UIRect>()) {
        r->PlaceByFraction(0.5f, 0.5f);
        r->SetSizeByFraction(1, 1);
    }
    return dim;
}

UIImage& PanelLayout::Plate(Transform& parent, const std::string& name, const std::string& box,
                            Color colour) {
    UIImage& plate = ui_.Panel(parent, name, {0, 0});
    plate.color = colour;
    Place(plate.gameObject(), box);
    return plate;
}

UIText& PanelLayout::Label(Transform& parent, const std::string& name, const std::string& text,
                           const std::string& box, float size, Color colour, bool bold) {
    TextStyle style;
    style.fontSize = size;
    style.bold = bold;
    style.color = colour;
    style.shadow = true;
    const LayoutBox f = Box(box);
    // Text wraps or shrinks against real units: a box 0.5 wide on a screen of 1080 gives 540.
    style.maxWidth = f.w * scene_.screenSize().x;
    UIText& t = ui_.Text(parent, name, text, style, {1, 1});
    Place(t.gameObject(), box);
    return t;
}

UIButton& PanelLayout::Button(Transform& parent, const std::string& name, const std::string& label,
                              const std::string& box, Color colour, std::function<void()> onClick) {
    UIButton& b = ui_.Button(parent, name, label, {0, 0});
    if (auto* face = b.gameObject().GetComponent<UIImage>()) face->color = colour;
    Place(b.gameObject(), box);
    const LayoutBox f = Box(box);
    if (UIText* text = UIBuilder::LabelOf(b)) {
        // Caps the label at half the button's height: a box 0.05 high on a screen of 1920 is 96
        // tall, so the font is at most 48. A smaller size from the style stays.
        text->style.fontSize = std::min(text->style.fontSize, 0.5f * f.h * scene_.screenSize().y);
        // A long word in a narrow button is given a smaller size, to keep a margin at its ends.
        const nlohmann::json& sizes = file_.Section("labelSizes");
        // An entry under the box's name replaces the capped size outright, so it can also raise it
        // above the cap.
        if (sizes.contains(box))
            text->style.fontSize = data().Get<float>(sizes, box.c_str(), text->style.fontSize);
        if (auto* r = text->gameObject().GetComponent<UIRect>())
            r->size = {f.w * scene_.screenSize().x, f.h * scene_.screenSize().y};
    }
    // Called last, when the face and the label already have their final sizes.
    ui_.FitButton(b);
    b.onClick = std::move(onClick);
    return b;
}
