/*
 * Checks which links GuardedLinkOpener passes on to the opener it wraps, and what it reports about
 * those it refuses. The fake opener records what it is given and answers true, so a false result
 * comes from the guard itself. One test sends a table of links through Open; the other asks
 * Refusal directly, where an empty string means there is no objection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/GuardedLinkOpener.h"

namespace {

// Notes what reaches the desktop's opener.
class Opened : public LinkOpener {
public:
    bool Open(const std::string& address) override {
        seen.push_back(address);
        return true;
    }
    std::vector<std::string> seen;
};

TEST(GuardedLinkOpenerTest, OnlyTheGamesHttpsHostsAndPlainMailAddressesReachTheOpener) {
    const struct {
        const char* link;
        bool opened;
    } cases[] = {
        {"https://zintara.example/store", true},
        {"https://ZINTARA.example/social?from=credits", true},
        {"https://zintara.example", true},
        {"mailto:support@zintara.example", true},
        {"mailto:first.last+zintara@mail.example.org", true},
        {"file:///home/player/x.desktop", false},
        {"http://zintara.example/store", false},
        {"https://evil.example/store", false},
        {"https://zintara.example.evil.example/", false},
        {"https://player@zintara.example/", false},
        {"https://evil.example@zintara.example/", false},
        {"https://zintara.example:8080/", false},
        {"https://zintara.example/a b", false},
        {"https://zintara.example/\"$(reboot)\"", false},
        {"https://zintara.example/\nsecond", false},
        {"mailto:x@y.example?attach=/etc/passwd", false},
        {"mailto:x@y.example,z@w.example", false},
        {"mailto:x@y.example&cc=z@w.example", false},
        {"mailto:support", false},
        {"mailto:-x@y.example", true},
        {"javascript:alert(1)", false},
        {"zintara.example/store", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Opened desktop;
        // The host in the list is lower case, yet the link with ZINTARA in capitals passes, so
        // letter case does not count. The match is on the whole host: zintara.example.evil.example
        // begins with the listed name and is still refused.
        GuardedLinkOpener links(desktop, {"zintara.example"});
        // GoogleTest allows one stderr capture at a time, so each pass ends its own before the
        // next begins.
        testing::internal::CaptureStderr();
        const bool ok = links.Open(c.link);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, c.opened) << c.link;
        EXPECT_EQ(desktop.seen.size(), c.opened ? 1u : 0u) << c.link;
        if (c.opened) {
            EXPECT_EQ(said, "") << c.link;
        } else {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(said.rfind("zintara: the link", 0), 0u) << said;
            // One newline means one line per refusal, even for the link that itself contains a
            // line break.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

TEST(GuardedLinkOpenerTest, WithoutConfiguredHostsNoWebLinkIsOpened) {
    Opened desktop;
    GuardedLinkOpener links(desktop, {});
    // An empty host list refuses web links but leaves mail addresses alone, as they are not
    // checked against it.
    EXPECT_NE(links.Refusal("https://zintara.example/store"), "");
    EXPECT_EQ(links.Refusal("mailto:support@zintara.example"), "");
}

}  // namespace
