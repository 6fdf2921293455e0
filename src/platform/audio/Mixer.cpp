#include "platform/audio/Mixer.h"

#include <algorithm>

void Mixer::PlayOneShot(AudioChannel channel, const AudioClip& clip, float gain) {
    if (!at(channel).enabled || clip.samples.empty()) return;
    Voice* slot = &voices_[0];
    for (Voice& v : voices_) {
        if (v.clip == nullptr) {
            slot = &v;
            break;
        }
        if (v.age < slot->age) slot = &v;
    }
    *slot = Voice{&clip, 0, gain, channel, nextAge_++};
}

void Mixer::SetLoop(AudioChannel channel, const AudioClip* clip) {
    Source& s = at(channel);
    s.loop = clip;
    s.loopPosition = 0;
    if (clip == nullptr) s.loopPlaying = false;
}

void Mixer::PlayLoop(AudioChannel channel) {
    Source& s = at(channel);
    if (s.loop == nullptr || s.loop->samples.empty()) return;
    s.loopPosition = 0;
    s.loopPlaying = true;
}

void Mixer::StopLoop(AudioChannel channel) {
    at(channel).loopPlaying = false;
}

void Mixer::SetVolume(AudioChannel channel, float volume) {
    at(channel).volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetEnabled(AudioChannel channel, bool on) {
    at(channel).enabled = on;
    if (on) return;
    for (Voice& v : voices_) {
        if (v.clip != nullptr && v.channel == channel) v.clip = nullptr;
    }
}

int Mixer::ActiveVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

void Mixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    if (frames == 0) return;
    const float step = 1.0f / static_cast<float>(frames);

    for (Voice& v : voices_) {
        if (v.clip == nullptr) continue;
        const Source& s = at(v.channel);
        const std::vector<float>& samples = v.clip->samples;
        const std::size_t n = std::min(frames, samples.size() - v.position);
        for (std::size_t i = 0; i < n; ++i) {
            const float volume = s.heard + (s.volume - s.heard) * (static_cast<float>(i) * step);
            out[i] += samples[v.position + i] * v.gain * volume;
        }
        v.position += n;
        if (v.position >= samples.size()) v.clip = nullptr;
    }

    for (Source& s : sources_) {
        if (s.enabled && s.loopPlaying && s.loop != nullptr) {
            const std::vector<float>& samples = s.loop->samples;
            for (std::size_t i = 0; i < frames; ++i) {
                const float volume = s.heard + (s.volume - s.heard) * (static_cast<float>(i) * step);
                out[i] += samples[s.loopPosition] * volume;
                if (++s.loopPosition >= samples.size()) s.loopPosition = 0;
            }
        }
        s.heard = s.volume;
    }

    for (std::size_t i = 0; i < frames; ++i) out[i] = muted_ ? 0.0f : std::clamp(out[i], -1.0f, 1.0f);
}
