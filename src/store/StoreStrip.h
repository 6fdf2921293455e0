#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Component.h"
#include "store/CentreWindow.h"

class GameObject;
class Transform;
class UIImage;
class UIScrollStrip;
class UIText;

// What the team store and the dive store share: a strip of cards that the player drags, flings or
// steps through. The card at rest in the middle is the centred one, shown enlarged above the strip
// with its name; its small copy in the strip hides under it.
class StoreStrip : public Component {
public:
    UIText* teamName = nullptr;
    UIImage* mainGuy = nullptr;
    UIScrollStrip* touchRect = nullptr;
    // Looking for the card in the middle (after a drag, a step or a rebuild).
    bool shouldUpdate = true;
    // The centred card.
    Transform* oldChild = nullptr;
    // Half the width of the window in the middle that picks the centred card, in pixels.
    float deltaX = 20;
    float minX = 0;
    float maxX = 0;
    float itemSpacing = 120;
    // The enlarged picture's pop when a card comes to the middle.
    float popFrom = 0.8f;
    float popSeconds = 0.3f;

    void Update() override;
    void OnDrag() { shouldUpdate = true; }
    // Moves the strip one card left (-1) or right (+1), passing over hidden cards.
    void Step(int direction);

protected:
    // A card has come to rest in the middle.
    virtual void Centre(Transform& item) = 0;

    // Lays the middle window for the screen's width.
    void LayWindow();
    // The first shown card for which `is` holds, or nullptr.
    Transform* ShownItemWhere(const std::function<bool(const GameObject&)>& is) const;
    // Brings a card to the middle at once; the first shown card when it is null.
    void CentreOnItem(Transform* item);
    // The card becomes the centred one: its small copy hides, the last one shows again.
    void MarkCentred(Transform& item);
    // The enlarged picture pops in with the centred card's picture.
    void PopMainPicture();
    // The enlarged picture fades in, its tween owned by `target`.
    void FadeInMainPicture(GameObject* target, float seconds);

    std::vector<GameObject*> items_;
    CentreWindow window_;
};
