#pragma once

// The device's two sources: one-shot effects on top of each other, and the looping background.
enum class AudioChannel { Effects = 0, Background = 1 };
inline constexpr int AUDIO_CHANNEL_COUNT = 2;

// Which clock advances a volume fade: game time (stops with the time scale) or real time.
enum class FadeClock { Scaled, Unscaled };
