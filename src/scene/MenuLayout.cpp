/*
 * Reads one screen's layout file and builds elements placed by it. The readers look in a named
 * section and pass a fallback to DataFile, so a gap in the file still yields a value. Most
 * builders create their element through the shared UIBuilder at a nominal size, then hand it to
 * Place, which gets the box from Rect and sets the real place and size.
 */
#include "scene/MenuLayout.h"

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

// The scene and the builder are kept by reference and must outlive this object; the loaded file is
// its own.
MenuLayout::MenuLayout(Scene& scene, UIBuilder& ui, const std::string& file)
    : scene_(scene), ui_(ui), data_(DataFile::Load(file)) {}

MenuLayout::Box MenuLayout::Rect(const std::string& key) const {
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& rects = data_.root().contains("layout") ? data_.root()["layout"] : empty;
    const auto v = data_.Get<std::vector<float>>(rects, key.c_str(), {});
    // An absent entry arrives as an empty list and fails the same test as one with three or five
    // numbers. The report for the key "menu.strip" names "layout.menu.strip".
    if (v.size() != 4) {
        data_.Report("layout." + key, "is missing or is not [x, y, width, height]");
        return Box{};
    }
    return Box{v[0], v[1], v[2], v[3]};
}

namespace {

const nlohmann::json& SectionOf(const DataFile& data, const char* section) {
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& root = data.root();
    return root.contains(section) ? root[section] : empty;
}

}  // namespace

float MenuLayout::Number(const char* section, const char* key, float fallback) const {
    return data_.Get<float>(SectionOf(data_, section), key, fallback);
}

std::string MenuLayout::Text(const char* section, const char* key, const std::string& fallback) const {
    return data_.Get<std::string>(SectionOf(data_, section), key, fallback);
}

std::vector<std::string> MenuLayout::Texts(const char* section, const char* key) const {
    return data_.Get<std::vector<std::string>>(SectionOf(data_, section), key, {});
}

GameObject& MenuLayout::FullScreen(Transform& parent, const std::string& name) const {
    // The {0, 0} pivot together with the zero position makes the group's corner the origin for its
    // children.
    GameObject& o = ui_.Element(parent, name, {1, 1}, {0, 0});
    auto* rect = o.GetComponent<UIRect>();
    rect->SetLocalPosition({0, 0});
    rect->SetSizeByFraction(1, 1);
    return o;
}

GameObject& MenuLayout::Place(GameObject& o, const std::string& key) const {
    // Read before the UIRect test, so a bad key is reported even for an element that has no rect
    // and stays where it was.
    const Box b = Rect(key);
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
    image.raycastTarget = false;
    Place(image.gameObject(), key);
    return image;
}

UIImage& MenuLayout::Plate(Transform& parent, const std::string& name, Color colour,
                           const std::string& key) const {
    UIImage& image = ui_.Image(parent, name, "", {1, 1});
    image.color = colour;
    image.cornerRadius = 18;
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
                             const std::string& picture, const std::string& key) const {
    UIButton& b = ui_.Button(parent, name, label, {1, 1});
    // With no picture named, the face keeps the look the builder gave it. Otherwise the tint is
    // set to white, so that the picture shows in its own colours.
    if (auto* face = b.gameObject().GetComponent<UIImage>(); face != nullptr && !picture.empty()) {
        face->picture = picture;
        face->color = Color::White();
        b.pressedPicture = picture + "_Pressed";
    }
    Place(b.gameObject(), key);
    // Has to follow Place: the label copies the button's final size, and before that it would copy
    // the nominal {1, 1}.
    if (UIText* text = UIBuilder::LabelOf(b)) {
        if (auto* r = text->gameObject().GetComponent<UIRect>())
            r->size = b.gameObject().GetComponent<UIRect>()->size;
    }
    return b;
}
