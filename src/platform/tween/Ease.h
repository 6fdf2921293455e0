#pragma once

// Easing curves by name. Evaluate maps progress t in [0, 1] to eased progress (0 -> 0, 1 -> 1).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve of a tween that names none: straight, so a move arrives on schedule at an even pace.
inline constexpr Ease DEFAULT_EASE = Ease::Linear;

float Evaluate(Ease ease, float t);
// "outBack", "OutBack", "easeOutBack", "out-back", "linear"... (case-insensitive); false for an
// unknown name.
bool ParseEase(const char* name, Ease& out);
