#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Color.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UIStyle.h"

class GameObject;
class Scene;
class Transform;
class UIButton;
class UICanvas;
class UIImage;
class UIScrollStrip;
class UIText;

// Builds UI elements as scene objects with their components, in the house look. Positions are set
// afterwards on the returned element's UIRect (PlaceByFraction) or transform.
class UIBuilder {
public:
    explicit UIBuilder(Scene& scene, UIStyle style = {}) : scene_(scene), style_(style) {}

    const UIStyle& style() const { return style_; }

    // The root: a canvas with its event system. Create it before the game's objects so that touches
    // reach the buttons before the game's Updates read them.
    UICanvas& Canvas(std::string name = "Canvas");
    // A bare element (a group to fade or move together).
    GameObject& Element(Transform& parent, std::string name, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
    UIImage& Image(Transform& parent, std::string name, std::string picture, Vector2 size);
    // A panel: a rounded, shadowed box of the panel colour.
    UIImage& Panel(Transform& parent, std::string name, Vector2 size);
    // A text element; its rectangle is the given size (0, 0 aligns the text on its position).
    UIText& Text(Transform& parent, std::string name, std::string text, TextStyle style, Vector2 size = {});
    // A bold title text in the house colour.
    UIText& Title(Transform& parent, std::string name, std::string text, Vector2 size = {});
    // A rounded button with a soft shadow and a bold label (the label is the child "Label"), of the
    // family's height nearest the size asked for.
    UIButton& Button(Transform& parent, std::string name, std::string label, Vector2 size);
    // The one look of every button: a box of the family's corners and shadow, as they show on the
    // screen at the element's own scale; the colour says the button's role.
    void DressButton(UIImage& face, Color colour) const;
    // The button's height (at its own scale) to the family's nearest, a square one kept square; its
    // label takes the new size. For a button placed after it was built.
    void FitButton(UIButton& button) const;
    // A window of the given size with a dragged content child "Content" (items go under it).
    UIScrollStrip& Strip(Transform& parent, std::string name, Vector2 size);

    // The label of a button built here, or nullptr.
    static UIText* LabelOf(const UIButton& button);

private:
    Scene& scene_;
    UIStyle style_;
};
