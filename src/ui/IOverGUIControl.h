#pragma once

#include "ui/ILevelGUIControl.h"

// The game-over screen, as the GUI controller drives it: the level screen's five operations, where
// SetState(-1) hides it, SetState(1) starts the reveal, and the wait time and tap kill do nothing.
class IOverGUIControl : public ILevelGUIControl {};
