#pragma once

#include <string>
#include <vector>

#include "platform/services/LinkOpener.h"

// Links come from data files, so they are checked before any program sees them: only an https:
// address on one of the game's own hosts, or a plain mailto: address (no parameters such as
// "?attach="), goes on to the opener. Anything else is refused with one line on stderr.
class GuardedLinkOpener : public LinkOpener {
public:
    GuardedLinkOpener(LinkOpener& opener, std::vector<std::string> hosts);
    bool Open(const std::string& address) override;
    // Copying hands nothing to a program: any address may go to the clipboard.
    bool Copy(const std::string& address) override { return opener_.Copy(address); }

    // "" when the address may be opened, else why not.
    std::string Refusal(const std::string& address) const;

private:
    LinkOpener& opener_;
    std::vector<std::string> hosts_;
};
