#pragma once

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"

class AudioDevice;

// One of the device's sources, held by the component that plays on it. An unbound source (no
// device) does nothing and reads as silent.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(AudioDevice* device, AudioChannel channel) : device_(device), channel_(channel) {}

    bool bound() const { return device_ != nullptr; }
    AudioChannel channel() const { return channel_; }

    void PlayOneShot(ClipId clip) const;
    void SetClip(ClipId clip) const;
    ClipId clip() const;
    void Play() const;
    void Stop() const;
    bool isPlaying() const;

    float volume() const;
    void SetVolume(float volume) const;
    void Fade(float to, float seconds, FadeClock clock = FadeClock::Scaled) const;
    bool enabled() const;
    void SetEnabled(bool on) const;

private:
    AudioDevice* device_ = nullptr;
    AudioChannel channel_ = AudioChannel::Effects;
};
