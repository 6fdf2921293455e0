#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

class GameObject;
class GuiBehaviour;
class Gui;

// The root of the UI tree, drawn over the world. Its children are placed in screen pixels from the
// bottom-left corner. It keeps fraction-placed elements in step with the screen size and holds the
// widgets that draw themselves each frame.
class UICanvas : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The canvas an object's UI element belongs to (the nearest ancestor with a canvas), or nullptr.
    static UICanvas* Of(const GameObject& object);

    Vector2 size() const { return size_; }
    // Notices a new screen size and re-places the fraction-placed elements. Runs every frame on its
    // own; the renderer and the event system call it too so they never act on a stale layout.
    void SyncScreenSize();

    // Widgets with a per-frame GUI pass, in the order they were enabled.
    void AddGui(GuiBehaviour* widget);
    void RemoveGui(GuiBehaviour* widget);
    // Runs every enabled widget's OnGUI. The renderer calls it after drawing the tree; headless runs
    // may call it with a Gui that only records.
    void RunGuiPass(Gui& gui);
    // Whether any widget would draw in the GUI pass.
    bool RunsGui() const;

private:
    void Resize(Vector2 newSize);

    Vector2 size_{};
    std::vector<GuiBehaviour*> guis_;
};
