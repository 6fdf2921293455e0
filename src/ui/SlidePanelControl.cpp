#include "ui/SlidePanelControl.h"

#include "platform/runtime/GameObject.h"
#include "ui/ScreenParts.h"

using namespace ScreenParts;

void SlidePanelControl::ToggleActive(bool em) {
    Show(panel, em);
    Show(gameOverMenu, em);
    Show(mainButtons, em);
}

bool SlidePanelControl::shown() const {
    return Shown(panel);
}
