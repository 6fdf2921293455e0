/*
 * Opens the reward screen with a line built from the stored threshold and the one before it, and
 * holds the back button until the first-time question appears.
 */
#include "objectives/ObjectiveSixes.h"

#include "core/Keys.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIText.h"

namespace {

std::string Filled(std::string text, const std::string& field, int value) {
    // Replaces the first occurrence only; a text without the field comes back unchanged.
    if (const size_t at = text.find(field); at != std::string::npos)
        text.replace(at, field.size(), std::to_string(value));
    return text;
}

}  // namespace

std::string ObjectiveSixes::Line(int before, int now) const {
    std::string text = Filled(now <= 1 ? lineTextOne : lineText, "{n}", now);
    // Going from 3 to 1 uses lineTextOne, then adds wasText with 3; an unchanged threshold gets no
    // second line.
    if (before > now) text += "\n" + Filled(wasText, "{was}", before);
    return text;
}

void ObjectiveSixes::OnRewarButtonPressed() {
    const int now = prefs_.Get(Keys::ObjectiveRewad_Sixes, thresholdBefore);
    if (line != nullptr) line->SetText(Line(thresholdBefore, now));
    if (prefs_.Get(Keys::shownNotify) == 1) {
        ScreenParts::Show(backButton, true);
    } else {
        prefs_.Set(Keys::shownNotify, 1);
        ScreenParts::Show(backButton, false);
        Invoke("AskNotification", QUESTION_DELAY, [this] {
            ScreenParts::Show(NotificationObject, true);
            ScreenParts::Show(backButton, true);
        });
    }
    Celebrate();
}
