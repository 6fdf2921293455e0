#include "ui/tweeeen.h"

#include "platform/runtime/GameObject.h"

void tweeeen::ShowObjectives(bool on) {
    // It is being shown right now; hiding itself waits until its switching on has finished.
    if (!on) Invoke("Hide", 0, [this] { gameObject().SetActive(false); });
}
