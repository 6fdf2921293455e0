/*
 * Assembles UI elements in layers: Element makes the object with its UIRect, Image and Text add a
 * component to it, and Panel, Title and Button style those. Sizes are in an element's own units,
 * while the button style is meant in screen pixels, so DressButton and FitButton divide by the
 * element's local scale. Both read the scale at the time of the call, so a button scaled later
 * needs them again.
 */
#include "platform/ui/UIBuilder.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"

UICanvas& UIBuilder::Canvas(std::string name) {
    GameObject& o = scene_.CreateObject(std::move(name), nullptr, "Canvas");
    UICanvas* canvas = o.AddComponent<UICanvas>();
    // The event system looks for the UICanvas on its own object to sync the screen size before
    // handling touches, so both belong on the same object.
    o.AddComponent<UIEventSystem>();
    return *canvas;
}

GameObject& UIBuilder::Element(Transform& parent, std::string name, Vector2 size, Vector2 pivot) {
    GameObject& o = scene_.CreateObject(std::move(name), &parent);
    // Every element made here gets its UIRect at once; Strip relies on that and uses it without a
    // null check.
    o.AddComponent<UIRect>(size, pivot);
    return o;
}

UIImage& UIBuilder::Image(Transform& parent, std::string name, std::string picture, Vector2 size) {
    GameObject& o = Element(parent, std::move(name), size);
    return *o.AddComponent<UIImage>(std::move(picture));
}

UIImage& UIBuilder::Panel(Transform& parent, std::string name, Vector2 size) {
    UIImage& panel = Image(parent, std::move(name), "", size);
    panel.color = style_.panelColor;
    panel.cornerRadius = style_.panelCornerRadius;
    panel.shadow = style_.panelShadow;
    return panel;
}

UIText& UIBuilder::Text(Transform& parent, std::string name, std::string text, TextStyle style,
                        Vector2 size) {
    GameObject& o = Element(parent, std::move(name), size);
    return *o.AddComponent<UIText>(std::move(text), style);
}

UIText& UIBuilder::Title(Transform& parent, std::string name, std::string text, Vector2 size) {
    TextStyle s;
    s.fontSize = style_.titleFontSize;
    s.bold = true;
    s.color = style_.textColor;
    s.shadow = true;
    return Text(parent, std::move(name), std::move(text), s, size);
}

UIButton& UIBuilder::Button(Transform& parent, std::string name, std::string label, Vector2 size) {
    UIImage& face = Image(parent, std::move(name), "", size);
    DressButton(face, style_.buttonColor);
    UIButton* button = face.gameObject().AddComponent<UIButton>();
    TextStyle s;
    s.fontSize = style_.buttonFontSize;
    s.bold = true;
    s.color = style_.buttonTextColor;
    s.shadow = true;
    // LabelOf finds the text by the child name "Label", so renaming it here would also stop
    // FitButton from resizing it.
    Text(face.transform(), "Label", std::move(label), s, size);
    // A size of a pixel or less stands in until the button is placed (and fitted then).
    if (size.y > 1) FitButton(*button);
    return *button;
}

void UIBuilder::DressButton(UIImage& face, Color colour) const {
    const Vector3 scale = face.transform().localScale;
    // A zero or negative scale counts as 1, which avoids dividing by zero. At scale 0.5 a style
    // radius of 12 is stored as 24 and shows as 12 again.
    const float k = scale.y > 0 ? scale.y : 1.0f;
    face.picture.clear();
    face.color = colour;
    face.preserveAspect = false;
    face.cornerRadius = style_.buttonCornerRadius / k;
    face.shadow = style_.buttonShadow;
    // The offset is on the screen already; the blur grows with the element.
    face.shadow.blur = style_.buttonShadow.blur / k;
}

void UIBuilder::FitButton(UIButton& button) const {
    UIRect* rect = button.gameObject().GetComponent<UIRect>();
    if (rect == nullptr) return;
    const Vector3 scale = button.transform().localScale;
    const float kx = scale.x > 0 ? scale.x : 1.0f;
    const float ky = scale.y > 0 ? scale.y : 1.0f;
    // Decided before the height changes, as afterwards a square button would no longer look
    // square. Sides less than 2 screen pixels apart count as equal.
    const bool square = std::fabs(rect->size.x * kx - rect->size.y * ky) < 2;
    const float h = style_.ButtonHeight(rect->size.y * ky, scene_.screenSize().y);
    rect->size.y = h / ky;
    // Other buttons keep the width they were given.
    if (square) rect->size.x = h / kx;
    if (UIText* label = LabelOf(button)) {
        // The label's rectangle follows the face, so its text stays aligned within the new box.
        if (auto* r = label->gameObject().GetComponent<UIRect>()) r->size = rect->size;
    }
}

UIScrollStrip& UIBuilder::Strip(Transform& parent, std::string name, Vector2 size) {
    GameObject& window = Element(parent, std::move(name), size);
    // Clipping also limits touches: the event system skips the children when the point lies
    // outside this window.
    window.GetComponent<UIRect>()->clipChildren = true;
    // The content starts with no width and the window's height.
    GameObject& content = Element(window.transform, "Content", {0, size.y});
    UIScrollStrip* strip = window.AddComponent<UIScrollStrip>();
    strip->content = &content.transform;
    return *strip;
}

// Gives nullptr when there is no child called "Label" or when that child has no UIText, so callers
// must check.
UIText* UIBuilder::LabelOf(const UIButton& button) {
    Transform* label = button.transform().Find("Label");
    return label != nullptr ? label->gameObject().GetComponent<UIText>() : nullptr;
}
