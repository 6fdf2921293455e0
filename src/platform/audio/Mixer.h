#pragma once

#include <array>
#include <cstddef>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"

// Sums what the sources are playing into one mono stream. Each source has a volume, an enabled
// flag, any number of one-shots (up to MAX_VOICES in all) and one looping clip. A disabled source
// is silent: its one-shots are dropped and its loop holds its place. Muting silences the output
// while everything else, the voices included, carries on.
class Mixer {
public:
    static constexpr int MAX_VOICES = 16;

    // Starts a one-shot; with every voice busy the oldest gives way. Ignored on a disabled source
    // and for a clip without samples.
    void PlayOneShot(AudioChannel channel, const AudioClip& clip, float gain = 1.0f);
    // The source's looping clip (nullptr for none); it starts from the top when played, and one
    // without samples plays in silence.
    void SetLoop(AudioChannel channel, const AudioClip* clip);
    void PlayLoop(AudioChannel channel);
    void StopLoop(AudioChannel channel);
    bool loopPlaying(AudioChannel channel) const { return at(channel).loopPlaying; }

    void SetVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const { return at(channel).volume; }
    void SetEnabled(AudioChannel channel, bool on);
    bool enabled(AudioChannel channel) const { return at(channel).enabled; }
    void SetMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    int ActiveVoices() const;
    // Writes the next frames of output, each in [-1, 1]. Volume changes glide over the block.
    void Mix(float* out, std::size_t frames);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        std::size_t position = 0;
        float gain = 1.0f;
        AudioChannel channel = AudioChannel::Effects;
        unsigned age = 0;  // order of starting, to find the oldest
    };
    struct Source {
        float volume = 1.0f;
        float heard = 1.0f;  // the volume the last block ended at
        bool enabled = true;
        const AudioClip* loop = nullptr;
        std::size_t loopPosition = 0;
        bool loopPlaying = false;
    };

    Source& at(AudioChannel c) { return sources_[static_cast<int>(c)]; }
    const Source& at(AudioChannel c) const { return sources_[static_cast<int>(c)]; }

    std::array<Source, AUDIO_CHANNEL_COUNT> sources_{};
    std::array<Voice, MAX_VOICES> voices_{};
    unsigned nextAge_ = 0;
    bool muted_ = false;
};
