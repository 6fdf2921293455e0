/*
 * Steps through three version labels, holding no index of its own: the active label is the state,
 * read by shownIndex and written by ShowOnly.
 */
#include "store/storeVersionScript.h"

#include <array>

#include "platform/runtime/GameObject.h"

namespace {

constexpr int LABELS = 3;

}  // namespace

int storeVersionScript::shownIndex() const {
    const std::array<GameObject*, LABELS> labels{version, codeVersion, storeVersion};
    for (int i = 0; i < LABELS; ++i) {
        // If several are active, the first in order counts.
        if (labels[static_cast<size_t>(i)] != nullptr && labels[static_cast<size_t>(i)]->activeSelf())
            return i;
    }
    return -1;
}

void storeVersionScript::ShowOnly(int index) {
    const std::array<GameObject*, LABELS> labels{version, codeVersion, storeVersion};
    for (int i = 0; i < LABELS; ++i) {
        if (labels[static_cast<size_t>(i)] != nullptr) labels[static_cast<size_t>(i)]->SetActive(i == index);
    }
}

void storeVersionScript::Button() {
    const int shown = shownIndex();
    if (shown < 0) return;
    // The remainder wraps the last label to the first: (2 + 1) % 3 is 0.
    ShowOnly((shown + 1) % LABELS);
}

void storeVersionScript::OnDisable() {
    ShowOnly(0);
}
