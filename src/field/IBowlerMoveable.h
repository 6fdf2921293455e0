#pragma once

#include "field/IMoveable.h"

// The mover of the bowler, the fielders and the keeper: the same operations as IMoveable; speed
// changes are ignored, as only the runners speed up.
class IBowlerMoveable : public IMoveable {};
