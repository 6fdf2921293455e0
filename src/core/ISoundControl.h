#pragma once

#include "core/SoundList.h"

// The sound controller, as the match flow and the screens see it.
class ISoundControl {
public:
    virtual ~ISoundControl() = default;
    // Fades the background down (screens over the match).
    virtual void VolumeDown() = 0;
    // The screens' calls; a controller that has not taken them yet plays nothing.
    virtual void PlayClip(SoundList) {}
    // The mute toggle: true silences every source.
    virtual void ToggleAudioSource(bool) {}
    virtual void VolumeNormal() {}
    // The effects by the animations' numbering; no random choice.
    virtual void SetState(int) {}
    // Silence for a pause, and back to play after it.
    virtual void VolumeZero() {}
    virtual void VolumePlayUp() {}
    // Play begins: the camera goes to the pitch.
    virtual void VolumeUp() {}
};
