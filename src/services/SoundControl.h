#pragma once

#include <array>

#include "core/ISoundControl.h"
#include "core/Prefs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Component.h"
#include "services/SoundData.h"

// The scene's one sound controller: every effect by its SoundList number, the background source
// the screens fade up and down, a crowd murmur every 10 to 19 s of play, and the player's mute.
// Without an audio device it keeps quiet and does nothing.
class SoundControl : public Component, public ISoundControl {
public:
    static SoundControl* instance;

    // Set by the assembly before the controller wakes: the clips and the slot each one fills.
    SoundData data;
    // Seconds of the slow fades (VolumeDown, VolumeUp).
    float FadeTime = 1.0f;
    // The effects source: every clip is a one-shot on it.
    AudioSource source;
    // The background source with its looping clip.
    AudioSource source2;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PlayClip(SoundList l) override;
    // The clip of that slot; BG's for a number outside the list or a slot without a clip.
    ClipId GetSound(SoundList s) const;
    // Plays a clip once on the effects source unless muted. The background loop is never played
    // as an effect on top of itself.
    void PlaySound(ClipId clip) const;
    void SetState(int n) override;
    void ToggleAudioSource(bool muted) override;

    void VolumeZero() override;
    void VolumePlayUp() override;
    void VolumeNormal() override;
    void VolumeDown() override;
    void VolumeUp() override;

    // The crowd murmur: plays one and schedules the next on game time.
    void RandomSound();

private:
    bool Muted() const;

    Prefs prefs_;
    std::array<ClipId, SOUND_LIST_COUNT> clips_{};
};
