/*
 * Passes the flag on: true shows the overlay, false hides it.
 */
#include "ui/PanelControl.h"

#include "ui/ScreenParts.h"

void PanelControl::ShowPanel(bool em) {
    ScreenParts::Show(overlay, em);
}
