#pragma once

#include "objectives/ObjectiveRewardScreen.h"

// The overthrow upgrade's reward screen.
class ObjectiveOverthrow : public ObjectiveRewardScreen {};
