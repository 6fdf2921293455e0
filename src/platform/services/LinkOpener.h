#pragma once

#include <string>

// Opens a web or mail address in the desktop's browser or mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the address could not be handed over.
    virtual bool Open(const std::string& address) = 0;
    // Puts the address where the player can paste it (the clipboard); false where there is none.
    virtual bool Copy(const std::string& /*address*/) { return false; }
};
