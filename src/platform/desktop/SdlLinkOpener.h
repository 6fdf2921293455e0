#pragma once

#include "platform/services/LinkOpener.h"

// Links through SDL's URL opener: the desktop's browser, or its mail program for mailto: addresses.
class SdlLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& address) override;
    bool Copy(const std::string& address) override;
};
