#pragma once

#include <string>

// The new-item screen that celebrates a team (or the remove-ads item) just bought in the store.
class IStoreItemControl {
public:
    virtual ~IStoreItemControl() = default;
    // 1 shows it; 2 hides it and gives the menu back; 3 hides it for play.
    virtual void SetState(int n) = 0;
    // The new item's picture and name.
    virtual void Change(const std::string& picture, const std::string& name) = 0;
};
