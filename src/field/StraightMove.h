#pragma once

#include "core/Callback.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"

class Transform;

// Every mover on the field goes the same way: a straight tween to the target whose time is fixed by
// the speed at the moment of the call, and on arrival the mover's pending completion call, if any,
// runs once. The pending call lives in the mover, so re-targeting it (or clearing it) first drops it.
Tween StartStraightMove(Transform& t, Vector3 target, float speed, Ease ease, callback& pending);
