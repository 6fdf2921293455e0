#include "services/ShareControl.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/ScreenParts.h"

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

bool ShareControl::OpenLink(const std::string& address) {
    LinkOpener* links = scene().services().links;
    if (links == nullptr || address.empty()) return false;
    const bool mail = address.rfind("mailto:", 0) == 0;
    std::string shown = mail ? address.substr(7) : address;
    for (const char* scheme : {"https://", "http://"}) {
        if (shown.rfind(scheme, 0) == 0) shown.erase(0, std::char_traits<char>::length(scheme));
    }
    const bool ok = links->Open(address);
    if (mail) {
        Notice(ok ? "WRITE TO US IN YOUR MAIL PROGRAM: " + shown : "NO MAIL PROGRAM HERE. WRITE TO " + shown);
    } else {
        Notice(ok ? "OPENED IN YOUR BROWSER: " + shown : "NO BROWSER HERE. VISIT " + shown);
    }
    return ok;
}

bool ShareControl::OpenLinkIn(Scene& scene, const std::string& address) {
    if (instance != nullptr && &instance->scene() == &scene) return instance->OpenLink(address);
    LinkOpener* links = scene.services().links;
    return links != nullptr && !address.empty() && links->Open(address);
}

void ShareControl::Notice(const std::string& message) {
    lastMessage_ = message;
    SetText(noticeText, message);
    Show(notice, true);
    CancelInvoke("HideNotice");
    Invoke("HideNotice", NOTICE_TIME, [this] { Show(notice, false); });
}
