#pragma once

#include <string>

#include "platform/runtime/Component.h"

// A crease trigger. At the counting crease each arrival of the other batsman is a run.
class CreaseScript : public Component {
public:
    bool isKeepingCount = false;
    // The batsman last counted here.
    std::string oldName;
    std::string batsman1Name = "Batsman1";
    std::string batsman2Name = "Batsman2";

    // A batsman arrived: true when it counts as a run (a counting crease, not the batsman last
    // counted here).
    bool Arrive(const std::string& batsmanName);
    bool IsBatsman(const std::string& name) const { return name == batsman1Name || name == batsman2Name; }
    void resetCrease() { oldName.clear(); }
};
