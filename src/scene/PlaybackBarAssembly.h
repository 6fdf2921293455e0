#pragma once

#include <array>
#include <string>

#include "platform/runtime/Color.h"

class GameObject;
class KeyChoice;
class Scene;
class UIButton;
class UIEventSystem;
class UICanvas;
class UIImage;
class UIText;

// The bar over a kept run played back (data/playback.json): pause or play, 1x 2x 4x, back, and a line
// saying how it plays. Built in a scene of its own, drawn over the run's; the caller gives the buttons
// their actions.
struct PlaybackBar {
    UICanvas* canvas = nullptr;
    UIEventSystem* events = nullptr;
    UIButton* pause = nullptr;
    UIText* pauseLabel = nullptr;
    std::array<UIButton*, 3> speeds{};
    std::array<UIImage*, 3> speedFaces{};
    UIButton* back = nullptr;
    UIText* state = nullptr;
    // The arrows' ring over the buttons.
    KeyChoice* keys = nullptr;

    std::string pauseText, playText, playingText, pausedText, endedText;
    Color button, chosen;
};

PlaybackBar AssemblePlaybackBar(Scene& scene);
