/*
 * Tests strip items against a band around the middle of the screen, by the screen x of their
 * UIRect; inactive items and items without one do not count.
 */
#include "store/CentreWindow.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/UIRect.h"

CentreWindow CentreWindow::AroundMiddle(float screenWidth, float deltaX) {
    // A screen 400 wide with deltaX 20 gives 180 to 220.
    return {screenWidth / 2 - deltaX, screenWidth / 2 + deltaX};
}

bool CentreWindow::Holds(const Transform& item) const {
    if (!item.gameObject().activeInHierarchy()) return false;
    const UIRect* rect = item.gameObject().GetComponent<UIRect>();
    if (rect == nullptr) return false;
    const float x = rect->ScreenPosition().x;
    return x > minX && x < maxX;
}

Transform* CentreWindow::NewCentre(const Transform& content, const Transform* current) const {
    if (current != nullptr && Holds(*current)) return nullptr;
    for (Transform* item : content.children()) {
        if (Holds(*item)) return item;
    }
    return nullptr;
}
