#pragma once

#include "core/TeamID.h"
#include "platform/runtime/Component.h"

// One item of the team strip: the team (or the remove-ads item) it stands for.
class TeamIDScript : public Component {
public:
    TeamID teamid = TeamID::DEF;

    void SetTeamId(TeamID id) { teamid = id; }
    TeamID GetTeamId() const { return teamid; }
};
