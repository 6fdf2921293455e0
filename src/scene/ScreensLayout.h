#pragma once

#include <set>
#include <string>

#include "platform/runtime/Color.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/UIBuilder.h"
#include "scene/LayoutFile.h"

class Batsman;
class Scene;
class Transform;
class UIButton;
class UIImage;
class UIText;

// The layout of the match's screens (data/screens.json: the HUD, the level screen, the counter bar,
// the screens' panels and the intro) and the building steps they share. One is made for all of them,
// so that a layout entry no screen asks for is reported as a typo when it goes.
class ScreensLayout {
public:
    explicit ScreensLayout(Scene& scene);
    ~ScreensLayout();

    UIBuilder& ui() { return ui_; }
    const DataFile& data() const { return file_.data(); }

    LayoutBox Box(const std::string& name);
    // Places and sizes an element by its layout entry.
    GameObject& Place(GameObject& o, const std::string& name);
    Vector2 Size(const std::string& name);
    GameObject& Group(Transform& parent, const std::string& name, const std::string& box);
    UIImage& Plate(Transform& parent, const std::string& name, const std::string& box,
                   Color colour = Palette("plate"));
    UIImage& Picture(Transform& parent, const std::string& name, const std::string& picture,
                     const std::string& box);
    // A text at a local offset from its parent's pivot.
    UIText& Label(Transform& parent, const std::string& name, const std::string& text, float size,
                  Vector2 at = {}, Color colour = Color::White(), bool bold = true);
    UIButton& Button(Transform& parent, const std::string& name, const std::string& label,
                     const std::string& box, Color colour);
    // A soft dark band behind a line over the crowd: the first child of a group placed at its box,
    // so that it shows, moves and scales with the line drawn over it.
    UIImage& Scrim(Transform& group, const std::string& box);
    // Narrows a scrim to the words over it, with its margins, where they are smaller than their box.
    void FitScrim(UIImage& scrim, const UIText& words);

    // The band itself under `parent`, for a line of words whose box is `line` in size, with the
    // margins and blur of `screens` (data/screens.json): for screens laid out by a file of their own.
    static UIImage& Band(UIBuilder& ui, const LayoutFile& screens, Vector2 screen, Transform& parent,
                         Vector2 line);
    // The band's margins around its words, both sides together.
    static Vector2 Margin(const LayoutFile& screens, Vector2 screen);

private:
    Scene& scene_;
    UIBuilder ui_;
    LayoutFile file_;
    std::set<std::string> used_;
};

// Short ways to the pieces of what the builders make, for the screens' assembly files.
namespace ScreenPieces {

inline Transform& T(GameObject& o) {
    return o.transform;
}
template <class C>
Transform& T(C& c) {
    return c.transform();
}
template <class C>
GameObject* G(C& c) {
    return &c.gameObject();
}
// Both batsmen do it.
void ForBatsmen(Scene& scene, void (Batsman::*action)());
// The label sinks while the button is held.
void PressedLook(UIButton& button);

}  // namespace ScreenPieces
