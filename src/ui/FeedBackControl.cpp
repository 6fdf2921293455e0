/*
 * Runs the rate prompt as a small state machine held in Num. SetState puts up a state's words and
 * Set turns a yes or no into the next state, so SetState(1) has to come before an answer counts.
 * Either answer to a second question ends in Close, which records the close, hands the back key
 * and the sound back and returns to the game-over panel.
 */
#include "ui/FeedBackControl.h"

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/KeyValueStore.h"
#include "platform/ui/ScreenParts.h"
#include "services/Analytics.h"
#include "services/ShareControl.h"

using namespace ScreenParts;

namespace {

constexpr int NOT_NOW = 4;
constexpr int FEEDBACK_GIVEN = 1;
constexpr int FEEDBACK_REFUSED = 2;
constexpr int NEVER_AGAIN = 0;

void Send(int value) {
    if (Analytics::instance != nullptr)
        Analytics::instance->SendEvent(AnalKeys::Feedback, static_cast<float>(value));
}

}  // namespace

Prefs FeedBackControl::prefs() const {
    return Prefs(scene().services().prefs);
}

void FeedBackControl::SetState(int n) {
    Num = n;
    Show(&gameObject(), true);
    StopAllCoroutines();
    if (n == CLOSE) {
        Close();
        return;
    }
    if (n == NOT_NOW) {
        Send(FEEDBACK_REFUSED);
        return;
    }
    if (n >= 1 && n <= 3) {
        const Words& w = words[static_cast<size_t>(n - 1)];
        SetText(textline, w.line);
        SetText(yesLabel, w.yes);
        SetText(noLabel, w.no);
        Show(Panel, true);
        Show(Slide, true);
    }
}

void FeedBackControl::Close() {
    Scene& s = scene();
    if (auto* back = s.FindComponent<IAndroidBackButton>())
        back->SetCurrentState(IAndroidBackButton::GAME_OVER);
    // The count and the end of all prompts change together, in one save.
    if (KeyValueStore* store = prefs().store()) {
        // Read before it is raised: counting from 0, the fifth close reads 4, the first value
        // above 3, and so writes 0 to GlobalRate.
        const int closes = prefs().Get(Keys::rate);
        store->SetInt(std::string(Keys::rate.name), closes + 1);
        if (closes > LAST_CLOSE_AFTER) store->SetInt(std::string(Keys::GlobalRate.name), NEVER_AGAIN);
        store->Save();
    }
    if (auto* sound = s.FindComponent<ISoundControl>()) sound->VolumeNormal();
    Show(Panel, false);
    if (GST::instance != nullptr) GST::instance->ReallyShowPanel(true);
    Num = 0;
    Show(&gameObject(), false);
}

void FeedBackControl::OpenLink(const std::string& address) const {
    ShareControl::OpenLinkIn(scene(), address);
}

void FeedBackControl::Set(bool em) {
    // Num at 0 or 4 falls to the default, so a press with no question up does nothing.
    switch (Num) {
        case 1:
            SetState(em ? 2 : 3);
            break;
        case 2:
        case 3:
            if (em) {
                prefs().Set(Keys::GlobalRate, NEVER_AGAIN);
                // Num still tells which question was answered here; SetState(CLOSE) below puts it
                // back to 0.
                OpenLink(Num == 2 ? storeUrl : supportEmail.empty() ? supportPage : "mailto:" + supportEmail);
                Send(FEEDBACK_GIVEN);
            } else {
                // Only reports the refusal; the prompt itself is ended by the SetState(CLOSE)
                // after it.
                SetState(NOT_NOW);
            }
            SetState(CLOSE);
            break;
        default:
            break;
    }
}
