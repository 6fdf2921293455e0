#include "platform/services/NotifierDriver.h"

#include "platform/services/DesktopNotifier.h"

void NotifierDriver::Update() {
    if (notifier_ != nullptr) notifier_->Update();
}

void NotifierDriver::OnApplicationPause(bool paused) {
    if (notifier_ == nullptr) return;
    notifier_->SetInBackground(paused);
    // Due notifications are shown at once, even if the loop slows down in the background.
    notifier_->Update();
}
