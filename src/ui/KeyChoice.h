#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

class GameObject;

// The keyboard's (and a pad's) way through a screen made for touch: the arrows move a gold ring to
// the nearest button that is up in their direction on the screen, and Enter presses the highlighted one, or
// the screen's main button while nothing is highlighted. Only while the screen is the one on top.
class KeyChoice : public Component {
public:
    // The screen's buttons; the first arrow press rings the first of them that is up (the last for
    // Left and Up).
    std::vector<GameObject*> buttons;
    // Enter presses this one (or another up in its place) while the arrows have chosen nothing; -1 for
    // the first up.
    int mainButton = -1;
    // The screen is up and on top, and takes the keys.
    std::function<bool()> onTop;

    void Update() override;
    // A screen that goes away forgets its highlight.
    void OnDisable() override;
    void OnDestroy() override;

    // The highlighted button, if any.
    GameObject* chosen() const;
    // What the ring stood for was chosen another way (a key of its own): a ring that is up moves to
    // the button now chosen; no ring comes up.
    void MoveRingTo(const GameObject* button);
    // A touch or a click: the pointer needs no ring.
    void HideRing();

private:
    bool OnTheTopScreen() const;
    bool Up(int i) const;
    // Another button that is up where button i stands, or -1.
    int InSamePlace(int i) const;
    void Mark(int i);
    // The button the arrow in direction (screen, y up) goes to: the nearest that way, else round to
    // the farthest the other way, else the one chosen.
    int Toward(Vector2 direction) const;
    void Press(int i);

    // A key acts on one screen only: the screen it brings up must not take the same key press.
    static const void* actedScene_;
    static long long actedFrame_;

    int index_ = -1;
    bool wasOnTop_ = false;
    std::vector<GameObject*> marks_;
};
