/*
 * Turns named boxes of screens.json into placed and sized interface pieces for the match's
 * screens. Nearly all the helpers make an element without a size and then pass it to Place, which
 * reads the box through Box. Box also notes each name in used_, and the destructor compares those
 * notes with the file. The object must therefore live until the last screen is assembled. The
 * scrim helpers add margins from the same file to a line's size.
 */
#include "scene/ScreensLayout.h"

#include <algorithm>

#include "field/Batsman.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "ui/Pbutton.h"
#include "ui/ScrimFit.h"

// The style and screens.json are loaded once here and shared by every screen built through this
// object.
ScreensLayout::ScreensLayout(Scene& scene)
    : scene_(scene), ui_(scene, UIStyle::Load()), file_("screens.json") {}

ScreensLayout::~ScreensLayout() {
    // A layout name nobody asked for is a typo in the data file.
    for (const auto& [key, value] : file_.Section("layout").items()) {
        // Reported at the end, because only then is it known which names were asked for.
        if (!used_.contains(key)) data().Report("layout." + key, "is not a piece of any screen");
    }
}

// Every read of a box should go through here. A name read straight from file_ would be reported as
// belonging to no screen. Asking twice for the same name is harmless.
LayoutBox ScreensLayout::Box(const std::string& name) {
    used_.insert(name);
    return file_.Box(name);
}

// An object without a UIRect is returned unchanged, though its name still counts as used.
GameObject& ScreensLayout::Place(GameObject& o, const std::string& name) {
    const LayoutBox f = Box(name);
    if (UIRect* r = o.GetComponent<UIRect>()) {
        r->PlaceByFraction(f.x, f.y);
        r->SetSizeByFraction(f.w, f.h);
    }
    return o;
}

// The box's size in pixels: a width of 0.5 on a screen 1080 wide gives 540.
Vector2 ScreensLayout::Size(const std::string& name) {
    const LayoutBox f = Box(name);
    const Vector2 screen = scene_.screenSize();
    return {f.w * screen.x, f.h * screen.y};
}

GameObject& ScreensLayout::Group(Transform& parent, const std::string& name, const std::string& box) {
    GameObject& o = ui_.Element(parent, name, {0, 0});
    return Place(o, box);
}

UIImage& ScreensLayout::Plate(Transform& parent, const std::string& name, const std::string& box,
                              Color colour) {
    UIImage& image = ui_.Image(parent, name, "", {0, 0});
    image.color = colour;
    image.cornerRadius = 18;
    image.shadow = ui_.style().buttonShadow;
    Place(image.gameObject(), box);
    return image;
}

UIImage& ScreensLayout::Picture(Transform& parent, const std::string& name, const std::string& picture,
                                const std::string& box) {
    UIImage& image = ui_.Image(parent, name, picture, {0, 0});
    image.preserveAspect = true;
    image.raycastTarget = false;
    Place(image.gameObject(), box);
    return image;
}

// Unlike its neighbours it takes no box: at is a position within the parent, and no layout name is
// used up.
UIText& ScreensLayout::Label(Transform& parent, const std::string& name, const std::string& text, float size,
                             Vector2 at, Color colour, bool bold) {
    TextStyle style;
    style.fontSize = size;
    style.bold = bold;
    style.color = colour;
    style.shadow = true;
    UIText& t = ui_.Text(parent, name, text, style);
    t.transform().localPosition = {at.x, at.y, 0};
    return t;
}

UIButton& ScreensLayout::Button(Transform& parent, const std::string& name, const std::string& label,
                                const std::string& box, Color colour) {
    UIButton& b = ui_.Button(parent, name, label, {0, 0});
    if (auto* face = b.gameObject().GetComponent<UIImage>()) face->color = colour;
    Place(b.gameObject(), box);
    // Fitting comes after Place, because the button is made with no size and has its real one only
    // now.
    ui_.FitButton(b);
    return b;
}

UIImage& ScreensLayout::Scrim(Transform& group, const std::string& box) {
    return Band(ui_, file_, scene_.screenSize(), group, Size(box));
}

// The band's present size is taken as the widest allowed, so this expects a band still at the size
// Scrim gave it.
void ScreensLayout::FitScrim(UIImage& scrim, const UIText& words) {
    const Vector2 widest = scrim.gameObject().GetComponent<UIRect>()->size;
    ScrimFit::SizeBand(scrim, ScrimFit::Fitted(widest, Margin(file_, scene_.screenSize()), words));
}

Vector2 ScreensLayout::Margin(const LayoutFile& screens, Vector2 screen) {
    // Doubled because the padding is for one side. A padX of 0.02 on a screen 1000 wide adds 40,
    // which is 20 at each end.
    return {2 * screens.Number("scrim", "padX") * screen.x, 2 * screens.Number("scrim", "padY") * screen.y};
}

UIImage& ScreensLayout::Band(UIBuilder& ui, const LayoutFile& screens, Vector2 screen, Transform& parent,
                             Vector2 line) {
    const Vector2 size = line + Margin(screens, screen);
    UIImage& band = ui.Image(parent, "Scrim", "", size);
    band.color = Palette("scrim");
    // Half the height as the radius gives round ends. A line of 300 by 40 with a margin of 40 by
    // 20 makes a band of 340 by 60 with a radius of 30.
    band.cornerRadius = size.y / 2;
    band.raycastTarget = false;
    // A shadow of its own colour under it, not offset: the band's edge fades out instead of ending.
    band.shadow = SoftShadow{true, {0, 0}, screens.Number("scrim", "blur"), band.color};
    return band;
}

namespace ScreenPieces {

// Calls the same method on both batsmen, and passes over a tag for which no Batsman is found.
void ForBatsmen(Scene& scene, void (Batsman::*action)()) {
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        if (Batsman* b = scene.FindOnTagged<Batsman>(tag)) (b->*action)();
    }
}

// A button without a label is left without a Pbutton, since there would be no text to hand to it.
void PressedLook(UIButton& button) {
    UIText* label = UIBuilder::LabelOf(button);
    if (label == nullptr) return;
    button.gameObject().AddComponent<Pbutton>()->TextObject = &label->gameObject();
}

}  // namespace ScreenPieces
