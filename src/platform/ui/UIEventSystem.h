#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

class GameObject;
class Transform;
class UIButton;
class UIScrollStrip;

// Routes the frame's touches to the UI tree of its canvas (put it on the canvas object). The topmost
// element under a touch takes it: the last drawn, among active elements that can be seen. A click is
// a touch that goes down and up on the same button; a touch that moves on a scrolling strip drags it
// instead. While the scene has a screen on top, only that screen takes touches.
class UIEventSystem : public Component {
public:
    // Screen pixels a touch must travel on a strip before it is a drag rather than a press.
    float dragThreshold = 12;

    void Update() override;
    void OnDisable() override;

    // Handles this frame's touches (once per frame, however often it is called). Runs from Update;
    // the canvas is created first in the scene so that this comes before the game's own Updates.
    void Process();

    // The topmost element at a screen point that takes touches (a button, a strip, or an image or
    // text that blocks them), or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;
    // Over a button that can be pressed, or a strip that can be dragged (anywhere, while a screen is
    // on top): game code ignores such taps.
    bool IsOverInteractable(Vector2 screenPoint) const;
    // Over any element that blocks touches.
    bool IsOverUI(Vector2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

    // A button or strip is going away: drop any touch that holds it.
    void Forget(const UIButton* button);
    void Forget(const UIScrollStrip* strip);

private:
    struct Pointer {
        bool held = false;
        int finger = 0;
        Vector2 down{};
        UIButton* button = nullptr;
        UIScrollStrip* strip = nullptr;
        bool dragging = false;
    };
    static constexpr size_t MAX_POINTERS = 5;

    void TouchDown(int finger, Vector2 at);
    void TouchUp(int finger, Vector2 at);
    void Drag(Pointer& p, Vector2 at);
    Pointer* Find(int finger);
    // The button and the strip that a touch on this element would reach.
    void Targets(GameObject* hit, UIButton*& button, UIScrollStrip*& strip) const;

    std::array<Pointer, MAX_POINTERS> pointers_{};
    int lastDownFinger_ = -1;
    int64_t processedFrame_ = -1;
};
