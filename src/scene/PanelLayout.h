#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/runtime/Color.h"
#include "platform/runtime/DataFile.h"
#include "platform/ui/UIBuilder.h"
#include "scene/LayoutFile.h"

class GameObject;
class Scene;
class Transform;
class UIButton;
class UIImage;
class UIText;

// The building steps the side panels share, over their layout file (data/panels.json). Boxes are placed
// on the screen whatever the parent.
class PanelLayout {
public:
    explicit PanelLayout(Scene& scene);

    UIBuilder& ui() { return ui_; }
    const DataFile& data() const { return file_.data(); }
    // A text of the file's "texts" table.
    std::string Text(const char* key, const char* fallback) const;
    // An address of data/services.json.
    std::string Address(const char* key) const;

    LayoutBox Box(const std::string& name) const { return file_.Box(name); }
    // A full-screen root for a panel, drawn over everything made before it; hidden.
    GameObject& Root(const std::string& name);
    // A dim backdrop over the whole screen that takes every touch below the panel.
    UIImage& Backdrop(Transform& parent);
    UIImage& Plate(Transform& parent, const std::string& name, const std::string& box, Color colour);
    UIText& Label(Transform& parent, const std::string& name, const std::string& text, const std::string& box,
                  float size, Color colour = Color::White(), bool bold = true);
    UIButton& Button(Transform& parent, const std::string& name, const std::string& label,
                     const std::string& box, Color colour, std::function<void()> onClick);

private:
    void Place(GameObject& o, const std::string& box);

    Scene& scene_;
    UIBuilder ui_;
    LayoutFile file_;
    DataFile addresses_;
};
