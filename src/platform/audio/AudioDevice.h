#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/VolumeFade.h"

// The game's speaker: the clips, the two sources (effects and background) and their fades. With a
// device open it feeds the sound card from the main loop; without one (headless runs, --mute, or no
// sound card) everything is a silent no-op that still keeps volumes, flags and what was played.
class AudioDevice {
public:
    // How many recent plays are remembered, oldest first.
    static constexpr int RECENT_PLAYS = 64;

    // openDevice false never touches the sound system.
    explicit AudioDevice(bool openDevice);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool isOpen() const { return device_ != 0; }

    // Keeps a clip as 16-bit samples; a name already known keeps its first clip and id. A closed
    // device never sounds a clip, so its callers may give names without samples: such a clip is
    // played, looped and recorded like any other, in silence.
    ClipId AddClip(std::string name, const std::vector<float>& samples);
    ClipId FindClip(std::string_view name) const;
    // The clip, or nullptr for an unknown id.
    const AudioClip* Clip(ClipId id) const;
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    // A one-shot on top of whatever the source is playing; nothing on a disabled source.
    void PlayOneShot(AudioChannel channel, ClipId clip, float gain = 1.0f);
    // The source's looping clip, started from the top by Play.
    void SetClip(AudioChannel channel, ClipId clip);
    ClipId clip(AudioChannel channel) const { return loopClips_[Index(channel)]; }
    void Play(AudioChannel channel);
    void Stop(AudioChannel channel);
    bool isPlaying(AudioChannel channel) const { return mixer_.loopPlaying(channel); }

    // Setting a volume ends any fade of that source.
    void SetVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const { return mixer_.volume(channel); }
    // Glides the volume to `to` over `seconds` of the given clock; a new fade replaces the old one.
    void Fade(AudioChannel channel, float to, float seconds, FadeClock clock = FadeClock::Scaled);
    bool isFading(AudioChannel channel) const { return fades_[Index(channel)].active(); }
    void SetEnabled(AudioChannel channel, bool on) { mixer_.SetEnabled(channel, on); }
    bool enabled(AudioChannel channel) const { return mixer_.enabled(channel); }
    // Silences the output; sources, volumes and fades carry on underneath.
    void SetMuted(bool muted) { mixer_.SetMuted(muted); }
    bool muted() const { return mixer_.muted(); }

    // Once a frame: advances the fades by the frame's game and real seconds and feeds the card.
    void Update(float scaledSeconds, float unscaledSeconds);

    // The names of the last one-shots played, oldest first (a disabled source plays nothing).
    std::vector<std::string> RecentPlays() const;
    // The name of the last one-shot played, empty for none.
    std::string LastPlay() const;

private:
    static int Index(AudioChannel c) { return static_cast<int>(c); }
    void Open();
    void Feed();

    std::vector<std::unique_ptr<AudioClip>> clips_;
    Mixer mixer_;
    std::array<VolumeFade, AUDIO_CHANNEL_COUNT> fades_{};
    std::array<ClipId, AUDIO_CHANNEL_COUNT> loopClips_{NO_CLIP, NO_CLIP};
    std::array<ClipId, RECENT_PLAYS> recent_{};
    int recentCount_ = 0;  // plays recorded in recent_, up to RECENT_PLAYS
    int recentNext_ = 0;
    std::vector<float> block_;
    uint32_t device_ = 0;
};
