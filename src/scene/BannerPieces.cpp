#include "scene/BannerPieces.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "ui/DRSbutton.h"

namespace BannerPieces {

// The size is divided by the scale and the element is then shrunk by it, so the two cancel out: a
// box 0.3 wide at scale 0.3 gets a rectangle 1.0 wide that shows 0.3 wide. The scale must not be
// zero, and the object must already have a UIRect.
UIRect& Place(GameObject& o, LayoutBox b, float scale) {
    UIRect* rect = o.GetComponent<UIRect>();
    rect->PlaceByFraction(b.x, b.y);
    rect->SetSizeByFraction(b.w / scale, b.h / scale);
    o.transform.localScale = Vector3{scale, scale, 1};
    return *rect;
}

GameObject& FullScreen(UIBuilder& ui, Transform& parent, const char* name) {
    GameObject& o = ui.Element(parent, name, {1, 1}, {0, 0});
    auto* rect = o.GetComponent<UIRect>();
    rect->SetLocalPosition({0, 0});
    rect->SetSizeByFraction(1, 1);
    return o;
}

UIImage& Picture(UIBuilder& ui, Transform& parent, const char* name, const std::string& picture, LayoutBox b,
                 float scale) {
    UIImage& image = ui.Image(parent, name, picture, {1, 1});
    image.preserveAspect = true;
    // Pictures and plates let presses through, so one lying over a button does not block it.
    image.raycastTarget = false;
    Place(image.gameObject(), b, scale);
    return image;
}

UIImage& Plain(UIBuilder& ui, Transform& parent, const char* name, Color colour, LayoutBox b, float corner) {
    UIImage& image = ui.Image(parent, name, "", {1, 1});
    image.color = colour;
    image.cornerRadius = corner;
    image.raycastTarget = false;
    Place(image.gameObject(), b);
    return image;
}

UIText& Label(UIBuilder& ui, Transform& parent, const char* name, const std::string& text, LayoutBox b,
              float size, Color colour, bool bold) {
    TextStyle style;
    style.fontSize = size;
    style.bold = bold;
    style.color = colour;
    style.shadow = true;
    UIText& label = ui.Text(parent, name, text, style, {1, 1});
    Place(label.gameObject(), b);
    return label;
}

GameObject& OfferButton(UIBuilder& ui, Transform& parent, const char* name, Color colour,
                        const std::string& text, LayoutBox b) {
    // The label is made under the same parent as the face, not under the face, whose scale of 0.3
    // would shrink it too.
    UIImage& face = ui.Image(parent, name, "", {1, 1});
    Place(face.gameObject(), b, OFFER_BUTTON_SCALE);
    ui.DressButton(face, colour);
    auto* button = face.gameObject().AddComponent<UIButton>();
    ui.FitButton(*button);
    // The face keeps its colour; the label sinks while it is pressed.
    auto* look = face.gameObject().AddComponent<DRSbutton>();
    // The label rests a little above the middle of the face, and sinks with it when pressed.
    UIText& label = Label(ui, parent, (std::string(name) + "Label").c_str(), text,
                          LayoutBox{b.x, 0.47f, b.w, b.h * 0.5f}, 21, ui.style().buttonTextColor);
    look->TextObject = &label.gameObject();
    return face.gameObject();
}

}  // namespace BannerPieces
