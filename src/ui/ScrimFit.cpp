/*
 * Sizes a band behind a line of text from the text's measured size plus margins, capped at a
 * widest size. Enabling fits it at once, LateUpdate refits when the string differs from the one
 * last fitted, and disabling hides it.
 */
#include "ui/ScrimFit.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

Vector2 ScrimFit::Fitted(Vector2 widest, Vector2 margin, const UIText& words) {
    return {std::min(widest.x, words.MeasuredWidth() + margin.x),
            std::min(widest.y, words.MeasuredHeight() + margin.y)};
}

void ScrimFit::SizeBand(UIImage& band, Vector2 size) {
    band.gameObject().GetComponent<UIRect>()->size = size;
    band.cornerRadius = size.y / 2;
}

void ScrimFit::OnEnable() {
    Fit();
}

void ScrimFit::OnDisable() {
    if (band != nullptr) band->gameObject().SetActive(false);
}

void ScrimFit::LateUpdate() {
    // Words changed while shown: a string compare a frame, a refit only on a change.
    const UIText* words = gameObject().GetComponent<UIText>();
    if (words != nullptr && words->text != fittedTo_) Fit();
}

void ScrimFit::Fit() {
    const UIText* words = gameObject().GetComponent<UIText>();
    if (band == nullptr || words == nullptr) return;
    // Recorded before the empty check, so an empty string hides the band once instead of asking
    // for a refit every frame.
    fittedTo_ = words->text;
    band->gameObject().SetActive(!words->text.empty());
    if (!words->text.empty()) SizeBand(*band, Fitted(widest, margin, *words));
}
