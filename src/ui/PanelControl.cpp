/*
 * Shows or hides the `overlay` object, as the argument says.
 */
#include "ui/PanelControl.h"

#include "platform/ui/ScreenParts.h"

void PanelControl::ShowPanel(bool em) {
    ScreenParts::Show(overlay, em);
}
