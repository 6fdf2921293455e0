/*
 * Takes a link apart by hand into scheme, host and rest, and lets it through only when each part
 * consists of characters from a short allowed list. Refusal makes the whole decision and returns
 * the reason as text; Open asks it first and passes the address on unchanged only when that text
 * is empty. The host list is lowercased once at construction, so that later lookups can compare
 * exactly.
 */
#include "platform/services/GuardedLinkOpener.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view HTTPS = "https://";
constexpr std::string_view MAILTO = "mailto:";
// Long enough for any real link; an opener should not be handed a screenful.
constexpr size_t MAX_LINK_LENGTH = 2048;

bool IsLetterOrDigit(char c) {
    // Plain ASCII ranges, so the answer does not depend on the locale and bytes of UTF-8 letters
    // fail.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Letters, digits, dots and dashes, with a dot and no empty label: "zintara.example".
bool IsHostName(std::string_view host) {
    if (host.empty() || host.find('.') == std::string_view::npos) return false;
    if (host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos) return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return IsLetterOrDigit(c) || c == '.' || c == '-'; });
}

// A path and query of printable characters that need no quoting by a shell or an opener.
bool IsPlainPath(std::string_view rest) {
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        return IsLetterOrDigit(c) || std::string_view("/-._~%?=&+#:,;!*()").find(c) != std::string_view::npos;
    });
}

bool IsMailbox(std::string_view local) {
    return !local.empty() && local.front() != '.' && local.back() != '.' &&
           std::all_of(local.begin(), local.end(), [](char c) {
               return IsLetterOrDigit(c) || c == '.' || c == '_' || c == '-' || c == '+';
           });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace

GuardedLinkOpener::GuardedLinkOpener(LinkOpener& opener, std::vector<std::string> hosts)
    : opener_(opener), hosts_(std::move(hosts)) {
    for (std::string& host : hosts_) host = Lower(host);
}

std::string GuardedLinkOpener::Refusal(const std::string& address) const {
    if (address.size() > MAX_LINK_LENGTH)
        return "it is longer than " + std::to_string(MAX_LINK_LENGTH) + " characters";
    const std::string_view link(address);
    if (link.substr(0, MAILTO.size()) == MAILTO) {
        const std::string_view mail = link.substr(MAILTO.size());
        const size_t at = mail.find('@');
        // The split is at the first '@': a second one, or a "?subject=", ends up in the host part
        // and fails there. The mail host need not be in hosts_.
        if (at == std::string_view::npos || !IsMailbox(mail.substr(0, at)) ||
            !IsHostName(mail.substr(at + 1)))
            return "a mailto: link must be one plain address, without parameters";
        return "";
    }
    if (Lower(link.substr(0, HTTPS.size())) != HTTPS) return "only https: and mailto: links are opened";
    const std::string_view rest = link.substr(HTTPS.size());
    // With no '/', '?' or '#' the host runs to the end: "zintara.example/a" gives 15. A port or
    // "user@" stays in the host part, where ':' and '@' are refused.
    const size_t slash = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view host = rest.substr(0, slash);
    if (!IsHostName(host) || !IsPlainPath(rest.substr(slash)))
        return "an https: link must be a plain host name and path";
    // The whole host must match, so a subdomain needs an entry of its own.
    if (std::find(hosts_.begin(), hosts_.end(), Lower(host)) == hosts_.end())
        return "its host " + std::string(host) + " is not one of the game's";
    return "";
}

bool GuardedLinkOpener::Open(const std::string& address) {
    if (const std::string why = Refusal(address); !why.empty()) {
        // Shown as far as it is printable, so that the refusal stays one line.
        std::string shown = address.substr(0, 200);
        for (char& c : shown) {
            // Bytes above 127 become '?' whether char is signed or not.
            if (c < ' ' || c > '~') c = '?';
        }
        std::fprintf(stderr, "zintara: the link \"%s\" was not opened: %s\n", shown.c_str(), why.c_str());
        return false;
    }
    return opener_.Open(address);
}
