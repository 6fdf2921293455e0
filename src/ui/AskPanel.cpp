#include "ui/AskPanel.h"

#include <utility>

#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

void AskPanel::Ask(const Words& words, std::function<void()> onYes, std::function<void()> onNo) {
    question_ = words.line;
    onYes_ = std::move(onYes);
    onNo_ = std::move(onNo);
    noAfterKey_ = false;
    askedFrame_ = scene().time().frameCount;
    ScreenParts::SetText(line, words.line);
    ScreenParts::SetText(yesLabel, words.yes);
    ScreenParts::SetText(noLabel, words.no);
    // The back key is the panel's while it is up: the screen below must not take it too.
    if (!shown()) {
        if (auto* back = scene().FindComponent<IAndroidBackButton>()) {
            stateBelow_ = back->GetCurrentState();
            back->SetCurrentState(IAndroidBackButton::TEMP);
        }
    }
    ScreenParts::Show(root, true);
}

bool AskPanel::shown() const {
    return root != nullptr && root->activeSelf();
}

void AskPanel::Close() {
    ScreenParts::Show(root, false);
    noAfterKey_ = false;
    auto* back = scene().FindComponent<IAndroidBackButton>();
    if (back != nullptr && back->GetCurrentState() == IAndroidBackButton::TEMP && stateBelow_ != 0)
        back->SetCurrentState(stateBelow_);
}

void AskPanel::Answer(bool yes) {
    if (!shown()) return;
    Close();
    // Taken out first: an answer may ask again.
    std::function<void()> answer = std::exchange(yes ? onYes_ : onNo_, nullptr);
    (yes ? onNo_ : onYes_) = nullptr;
    if (answer) answer();
}

void AskPanel::OnBackKey() {
    // Answered after every back-key handler has seen the key, so that none takes it for the screen
    // below. The key that asked (the back key on the top screen) is not also its answer.
    if (shown() && scene().time().frameCount != askedFrame_) noAfterKey_ = true;
}

void AskPanel::LateUpdate() {
    if (noAfterKey_) Answer(false);
}
