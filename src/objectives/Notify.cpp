/*
 * Passes notification requests on to the platform's notifier, which is fetched once in Awake;
 * without one, requests are dropped silently.
 */
#include "objectives/Notify.h"

#include <cmath>

#include "platform/runtime/Scene.h"
#include "platform/services/Notifier.h"

Notify* Notify::instance = nullptr;

void Notify::Awake() {
    instance = this;
    notifier_ = scene().services().notifier;
}

void Notify::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Notify::ScheduleNotification(int id, float delay, const std::string& title, const std::string& message) {
    // Rounds down: a delay of 90.7 becomes 90 seconds.
    if (notifier_ != nullptr) notifier_->ScheduleNotification(id, std::floor(delay), title, message);
}

void Notify::CancelNotification(int id) {
    if (notifier_ != nullptr) notifier_->CancelNotification(id);
}
