#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/DataFile.h"
#include "scene/LayoutFile.h"

class GameObject;
class Scene;
class Transform;
class UIBuilder;
class UIButton;
class UIImage;
class UIText;

// The building steps the menu's screens share (the main menu, the gifts, the toss, the advert card),
// over the screen's layout file.
class MenuLayout {
public:
    MenuLayout(Scene& scene, UIBuilder& ui, const std::string& file);

    LayoutBox Rect(const std::string& key) const { return file_.Box(key); }
    // A value of a section of the file ("menu", "toss" ...); the fallback, reported, when it is absent.
    float Number(const char* section, const char* key, float fallback) const;
    std::string Text(const char* section, const char* key, const std::string& fallback) const;
    std::vector<std::string> Texts(const char* section, const char* key) const;
    const DataFile& data() const { return file_.data(); }
    Scene& scene() const { return scene_; }
    UIBuilder& ui() const { return ui_; }

    // A group the size of the screen at its origin: everything under it is placed in screen units.
    GameObject& FullScreen(Transform& parent, const std::string& name) const;
    // An element placed at its layout box.
    GameObject& Place(GameObject& o, const std::string& key) const;
    UIImage& Picture(Transform& parent, const std::string& name, const std::string& picture,
                     const std::string& key) const;
    UIImage& Plate(Transform& parent, const std::string& name, const std::string& key, Color colour) const;
    UIText& Label(Transform& parent, const std::string& name, const std::string& text, float size,
                  const std::string& key, Color colour = Color::White()) const;
    UIButton& Button(Transform& parent, const std::string& name, const std::string& label, Color colour,
                     const std::string& key) const;

private:
    Scene& scene_;
    UIBuilder& ui_;
    LayoutFile file_;
};
