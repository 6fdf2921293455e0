#pragma once

#include <functional>

// The parameterless completion notification of zooms, figure moves and tween sequences; called once.
using callback = std::function<void()>;
