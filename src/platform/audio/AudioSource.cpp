/*
 * Passes each call on to the device along with the stored channel. No playback state is kept here,
 * so copies of a source act on the same channel, and the setters can be const.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"

void AudioSource::PlayOneShot(ClipId clip) const {
    if (device_ != nullptr) device_->PlayOneShot(channel_, clip);
}

void AudioSource::SetClip(ClipId clip) const {
    if (device_ != nullptr) device_->SetClip(channel_, clip);
}

ClipId AudioSource::clip() const {
    return device_ != nullptr ? device_->clip(channel_) : NO_CLIP;
}

void AudioSource::Play() const {
    if (device_ != nullptr) device_->Play(channel_);
}

void AudioSource::Stop() const {
    if (device_ != nullptr) device_->Stop(channel_);
}

bool AudioSource::isPlaying() const {
    return device_ != nullptr && device_->isPlaying(channel_);
}

float AudioSource::volume() const {
    return device_ != nullptr ? device_->volume(channel_) : 0.0f;
}

void AudioSource::SetVolume(float volume) const {
    if (device_ != nullptr) device_->SetVolume(channel_, volume);
}

void AudioSource::Fade(float to, float seconds, FadeClock clock) const {
    if (device_ != nullptr) device_->Fade(channel_, to, seconds, clock);
}

// False covers both a disabled source and one with no device; bound() tells the two apart. A
// volume() of 0 is ambiguous in the same way.
bool AudioSource::enabled() const {
    return device_ != nullptr && device_->enabled(channel_);
}

void AudioSource::SetEnabled(bool on) const {
    if (device_ != nullptr) device_->SetEnabled(channel_, on);
}
