#pragma once

#include "platform/runtime/Component.h"
#include "store/DiveID.h"

// One item of the dive strip: the pack it stands for.
class DiveIDScript : public Component {
public:
    DiveID dive = DiveID::DIVE3;

    void SetDiveID(DiveID id) { dive = id; }
    DiveID GetDiveID() const { return dive; }
};
