/*
 * Once updated, it switches itself off when disabled and so stays hidden.
 */
#include "ui/ShowOnce.h"

#include "platform/runtime/GameObject.h"

void ShowOnce::OnDisable() {
    if (shown_) gameObject().SetActive(false);
}
