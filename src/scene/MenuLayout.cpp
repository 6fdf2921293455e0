#include "scene/MenuLayout.h"

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

// The scene and the builder are kept by reference and must outlive the layout.
MenuLayout::MenuLayout(Scene& scene, UIBuilder& ui, const std::string& file)
    : scene_(scene), ui_(ui), file_(file) {}

float MenuLayout::Number(const char* section, const char* key, float fallback) const {
    return data().Get<float>(file_.Section(section), key, fallback);
}

std::string MenuLayout::Text(const char* section, const char* key, const std::string& fallback) const {
    return data().Get<std::string>(file_.Section(section), key, fallback);
}

std::vector<std::string> MenuLayout::Texts(const char* section, const char* key) const {
    return file_.Texts(section, key);
}

GameObject& MenuLayout::FullScreen(Transform& parent, const std::string& name) const {
    // The size of 1 by 1 holds until SetSizeByFraction(1, 1) below stretches the group to the full
    // screen.
    GameObject& o = ui_.Element(parent, name, {1, 1}, {0, 0});
    auto* rect = o.GetComponent<UIRect>();
    rect->SetLocalPosition({0, 0});
    rect->SetSizeByFraction(1, 1);
    return o;
}

// An object without a UIRect is returned unmoved. The box is read first either way.
GameObject& MenuLayout::Place(GameObject& o, const std::string& key) const {
    const LayoutBox b = Rect(key);
    if (UIRect* rect = o.GetComponent<UIRect>()) {
        rect->PlaceByFraction(b.x, b.y);
        rect->SetSizeByFraction(b.w, b.h);
    }
    return o;
}

UIImage& MenuLayout::Picture(Transform& parent, const std::string& name, const std::string& picture,
                             const std::string& key) const {
    UIImage& image = ui_.Image(parent, name, picture, {1, 1});
    image.preserveAspect = true;
    // Pictures let taps through to whatever lies under them; plates keep the builder's setting.
    image.raycastTarget = false;
    Place(image.gameObject(), key);
    return image;
}

UIImage& MenuLayout::Plate(Transform& parent, const std::string& name, const std::string& key,
                           Color colour) const {
    UIImage& image = ui_.Image(parent, name, "", {1, 1});
    image.color = colour;
    image.cornerRadius = 18;
    // The corner radius is a fixed 18, so it does not grow with the box.
    Place(image.gameObject(), key);
    return image;
}

UIText& MenuLayout::Label(Transform& parent, const std::string& name, const std::string& text, float size,
                          const std::string& key, Color colour) const {
    TextStyle style;
    style.fontSize = size;
    style.bold = true;
    style.color = colour;
    style.shadow = true;
    UIText& label = ui_.Text(parent, name, text, style, {1, 1});
    Place(label.gameObject(), key);
    return label;
}

UIButton& MenuLayout::Button(Transform& parent, const std::string& name, const std::string& label,
                             Color colour, const std::string& key) const {
    UIButton& b = ui_.Button(parent, name, label, {1, 1});
    if (auto* face = b.gameObject().GetComponent<UIImage>()) face->color = colour;
    Place(b.gameObject(), key);
    // Fitting comes after Place, when the button has its real size and not the 1 by 1 it was
    // created with.
    ui_.FitButton(b);
    return b;
}
