/*
 * Stores the player's answer to the notification question and closes the question; yes is stored
 * as 0 and no as 1, so 1 means unwanted.
 */
#include "objectives/AskNotification.h"

#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void AskNotification::Awake() {
    prefs_ = Prefs(scene().services().prefs);
}

void AskNotification::YesButton() {
    prefs_.Set(Keys::NeedNotificationForObjectives, 0);
    if (askingObject != nullptr) askingObject->SetActive(false);
}

void AskNotification::NoButton() {
    prefs_.Set(Keys::NeedNotificationForObjectives, 1);
    if (askingObject != nullptr) askingObject->SetActive(false);
}
