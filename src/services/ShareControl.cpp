#include "services/ShareControl.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/ShareSheet.h"
#include "ui/ScreenParts.h"

using namespace ScreenParts;

ShareControl* ShareControl::instance = nullptr;

void ShareControl::Awake() {
    instance = this;
}

void ShareControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool ShareControl::Share(const std::string& caption, const std::string& text, ShareCards::Card card) {
    ShareSheet* sheet = scene().services().share;
    if (sheet == nullptr) {
        Notice("NOTHING TO SHARE WITH HERE");
        return false;
    }
    // Painted afresh for each share, as it is decoded afresh from its file on a phone.
    const ShareSheet::Outcome outcome = sheet->Share(caption, text, ShareCards::Paint(card));
    Notice(outcome.message);
    return outcome.ok;
}

void ShareControl::Notice(const std::string& message) {
    lastMessage_ = message;
    SetText(noticeText, message);
    Show(notice, true);
    CancelInvoke("HideNotice");
    Invoke("HideNotice", NOTICE_TIME, [this] { Show(notice, false); });
}
