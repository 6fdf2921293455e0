#include "platform/audio/Mixer.h"

#include <algorithm>

namespace {

// What one stored step of a clip is worth in the output.
constexpr float STEP = 1.0f / FULL_SCALE;

}  // namespace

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
    // A loop without samples plays too, so that a device without a card still knows it is on.
    if (s.loop == nullptr) return;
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
        const std::vector<int16_t>& samples = v.clip->samples;
        const std::size_t n = std::min(frames, samples.size() - v.position);
        // Locals and an int count let the compiler mix several samples at a time: out could alias
        // the source's volumes, and a size_t does not turn into a float in vector registers.
        const int16_t* in = samples.data() + v.position;
        const float from = s.heard;
        const float rise = s.volume - s.heard;
        const float gain = v.gain * STEP;
        const int count = static_cast<int>(n);
        for (int i = 0; i < count; ++i) {
            const float volume = from + rise * (static_cast<float>(i) * step);
            out[i] += static_cast<float>(in[i]) * gain * volume;
        }
        v.position += n;
        if (v.position >= samples.size()) v.clip = nullptr;
    }

    for (Source& s : sources_) {
        if (s.enabled && s.loopPlaying && s.loop != nullptr && !s.loop->samples.empty()) {
            const std::vector<int16_t>& samples = s.loop->samples;
            for (std::size_t i = 0; i < frames; ++i) {
                const float volume = s.heard + (s.volume - s.heard) * (static_cast<float>(i) * step);
                out[i] += static_cast<float>(samples[s.loopPosition]) * STEP * volume;
                if (++s.loopPosition >= samples.size()) s.loopPosition = 0;
            }
        }
        s.heard = s.volume;
    }

    for (std::size_t i = 0; i < frames; ++i) out[i] = muted_ ? 0.0f : std::clamp(out[i], -1.0f, 1.0f);
}
