/*
 * Puts the stored overthrow chance into the line, then opens the reward screen; the new chance
 * must be stored before the call.
 */
#include "objectives/ObjectiveOverthrow.h"

#include "core/Keys.h"
#include "platform/ui/UIText.h"

void ObjectiveOverthrow::OnRewarButtonPressed() {
    if (line != nullptr) {
        std::string text = lineText;
        if (const size_t at = text.find("{n}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(prefs_.Get(Keys::ObjectiveRewad_Overthrow)));
        line->SetText(text);
    }
    ObjectiveRewardScreen::OnRewarButtonPressed();
}
