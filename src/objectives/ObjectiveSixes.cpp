#include "objectives/ObjectiveSixes.h"

#include "core/Keys.h"
#include "platform/ui/ScreenParts.h"

void ObjectiveSixes::OnRewarButtonPressed() {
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
