#include "services/ShareControl.h"

#include <string_view>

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
    // The README that stands for a homepage not yet on the web is read where it lies: a file is never
    // handed to the desktop's opener.
    if (constexpr std::string_view FILE = "file://"; address.rfind(FILE, 0) == 0) {
        const std::string path = address.substr(FILE.size());
        Notice("READ ABOUT ZINTARA IN " + path + (links->Copy(path) ? "\n(ADDRESS COPIED)" : ""));
        return false;
    }
    const bool ok = links->Open(address);
    // Where nothing opens it the address stays on screen, and on the clipboard to paste elsewhere.
    const std::string copied = !ok && links->Copy(shown) ? "\n(ADDRESS COPIED)" : "";
    if (mail) {
        Notice(ok ? "WRITE TO US IN YOUR MAIL PROGRAM: " + shown
                  : "NO MAIL PROGRAM HERE. WRITE TO " + shown + copied);
    } else {
        Notice(ok ? "OPENED IN YOUR BROWSER: " + shown : "NO BROWSER HERE. VISIT " + shown + copied);
    }
    return ok;
}

bool ShareControl::OpenLinkIn(Scene& scene, const std::string& address) {
    if (instance != nullptr && &instance->scene() == &scene) return instance->OpenLink(address);
    LinkOpener* links = scene.services().links;
    return links != nullptr && !address.empty() && address.rfind("file://", 0) != 0 && links->Open(address);
}

void ShareControl::Notice(const std::string& message) {
    lastMessage_ = message;
    SetText(noticeText, message);
    Show(notice, true);
    // Drops the timer of an earlier notice, which would otherwise hide this one before its full
    // time.
    CancelInvoke("HideNotice");
    Invoke("HideNotice", NOTICE_TIME, [this] { Show(notice, false); });
}
