/*
 * Passes a back key press on as a clip discard, if a clip controller exists.
 */
#include "services/ClipPreviewBack.h"

#include "services/ClipControl.h"

void ClipPreviewBack::OnBackKey() {
    if (ClipControl* clip = ClipControl::instance) clip->Discard();
}
