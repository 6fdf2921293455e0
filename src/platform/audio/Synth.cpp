/*
 * Renders a recipe by adding every note into one float buffer and then scaling the whole to the
 * recipe's volume. RenderNote works sample by sample: oscillator, lowpass, highpass, then an
 * envelope shaped by attack, decay, release, tremolo and grain. Phases, filters and noise start
 * afresh for each note, so notes meet only in the sum.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace {

constexpr float TWO_PI = 6.28318530718f;
constexpr float RATE = static_cast<float>(SAMPLE_RATE);
// A semitone of vibrato as a fraction of the pitch, close enough for the depths a recipe uses.
constexpr float SEMITONE = 0.0578f;

// Note 69 is 440 Hz and twelve notes double the pitch, so 81 gives 880 Hz and 57 gives 220 Hz.
float MidiToHz(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// A cheap noise source: the same seed gives the same hiss.
class Noise {
public:
    // A state of 0 would stay 0 through the shifts and xors, so that seed is replaced.
    explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    // Uniform in [0, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly, so the result cannot round up to 1.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    uint32_t state_;
};

// sin(2 pi p) for p in [0, 1), to a thousandth: a parabola with one refinement.
float FastSin(float p) {
    // For p = 0.25, x is -0.25 and y is -2 + 1 = -1; the refinement leaves that alone and the
    // result is 1. The half-cycle shift flips the sign, hence the minus at the end.
    const float x = p - 0.5f;
    float y = 8.0f * x - 16.0f * x * std::fabs(x);
    y += 0.225f * (y * std::fabs(y) - y);
    return -y;
}

// The one-pole filter's coefficient for a cutoff; above a fifth of the rate it passes everything.
float OnePole(float cutoffHz) {
    const float w = TWO_PI * cutoffHz / RATE;
    return std::min(w / (1.0f + w), 1.0f);
}

// Phase counts cycles in [0, 1). Noise ignores it, so pitch, glide and vibrato do not change a
// noise layer.
float Oscillator(Wave wave, float phase, float duty, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return FastSin(phase);
        case Wave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Wave::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Noise:
            return 2.0f * noise.Next() - 1.0f;
    }
    return 0.0f;
}

// Adds one note of a layer into the clip at its start sample.
void RenderNote(const SoundLayer& l, float freq, std::size_t first, uint32_t seed, bool wrap,
                std::vector<float>& out) {
    const std::size_t count = static_cast<std::size_t>(l.length * RATE);
    // Also keeps n from being 0 in the divisions below, and the buffer size from being 0 in the
    // wrap.
    if (count == 0 || out.empty()) return;
    const float n = static_cast<float>(count);
    // Multiplied in once per sample, so over the note a glide of 12 doubles the pitch and -12
    // halves it.
    const float glidePerSample = std::pow(2.0f, l.glide / 12.0f / n);
    const float attack = l.attack * RATE;
    const float release = std::min(l.release * RATE, n);
    // The level falls to about 0.37 after each l.decay seconds.
    const float decayPerSample = l.decay > 0 ? std::exp(-1.0f / (l.decay * RATE)) : 1.0f;
    // The cutoff moves by equal ratios: from 4000 to 1000 Hz it passes 2000 halfway through.
    const float cutoffPerSample =
        l.lowpass > 0 && l.lowpassEnd > 0 ? std::pow(l.lowpassEnd / l.lowpass, 1.0f / n) : 1.0f;
    const float highpass = l.highpass > 0 ? OnePole(l.highpass) : 0.0f;
    const std::size_t grainSamples =
        l.grainHz > 0 ? std::max<std::size_t>(static_cast<std::size_t>(RATE / l.grainHz), 1) : 0;

    Noise noise(seed);
    // A separate generator, so the grain takes no numbers from the waveform's noise.
    Noise grainNoise(seed * 2654435761u + 1u);
    float grainFrom = grainNoise.Next();
    float grainTo = grainNoise.Next();
    std::size_t grainAt = 0;
    const float grainStep = grainSamples > 0 ? 1.0f / static_cast<float>(grainSamples) : 0.0f;
    float phase = 0;
    float vibratoPhase = 0;
    float tremoloPhase = 0.25f;  // a quarter cycle in, so the tremolo starts at full level
    const float vibratoStep = l.vibratoHz / RATE;
    const float tremoloStep = l.tremoloHz / RATE;
    float f = freq;
    float cutoff = l.lowpass;
    float lowpass = cutoff > 0 ? OnePole(cutoff) : 0.0f;
    float decay = 1;
    float low = 0;
    float highLow = 0;

    for (std::size_t i = 0; i < count; ++i) {
        // Vibrato bends a copy; f carries only the glide.
        float pitch = f;
        if (l.vibratoHz > 0) {
            pitch *= 1.0f + SEMITONE * l.vibratoDepth * FastSin(vibratoPhase);
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
        }
        float x = Oscillator(l.wave, phase, l.duty, noise);
        phase += pitch * (1.0f / RATE);
        if (phase >= 1.0f) phase -= std::floor(phase);
        f *= glidePerSample;

        if (cutoff > 0) {
            low += lowpass * (x - low);
            x = low;
            if (cutoffPerSample != 1.0f) {
                cutoff *= cutoffPerSample;
                lowpass = OnePole(cutoff);
            }
        }
        if (highpass > 0) {
            // The highpass is the signal less its own lowpassed part.
            highLow += highpass * (x - highLow);
            x -= highLow;
        }

        const float fi = static_cast<float>(i);
        // Decay is multiplied only once the attack is over, so the fall starts from full level.
        // With no attack the division is never reached.
        float env = fi < attack ? fi / attack : (decay *= decayPerSample);
        if (n - fi < release) env *= (n - fi) / release;
        if (l.tremoloDepth > 0) {
            // The factor swings between about 1 and 1 - tremoloDepth.
            env *= 1.0f - l.tremoloDepth * 0.5f * (1.0f - FastSin(tremoloPhase));
            tremoloPhase += tremoloStep;
            if (tremoloPhase >= 1.0f) tremoloPhase -= 1.0f;
        }
        if (grainSamples > 0) {
            if (grainAt == grainSamples) {
                grainAt = 0;
                grainFrom = grainTo;
                grainTo = grainNoise.Next();
            }
            const float k = static_cast<float>(grainAt++) * grainStep;
            // Depth 0 leaves the level alone; depth 1 multiplies it by the random swell itself,
            // which moves in a straight line between draws.
            env *= 1.0f - l.grainDepth + l.grainDepth * (grainFrom + (grainTo - grainFrom) * k);
        }

        std::size_t at = first + i;
        // In a loop, a sample 5 past the end is added at index 5; otherwise the rest of the note
        // is cut off.
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        out[at] += x * env * l.gain;
    }
}

}  // namespace

std::vector<float> Synth::Render(const SoundRecipe& recipe) {
    std::vector<float> out(static_cast<std::size_t>(recipe.Seconds() * RATE), 0.0f);
    for (const SoundLayer& l : recipe.layers) {
        const float step = l.step > 0 ? l.step : l.length;
        if (l.notes.empty()) {
            RenderNote(l, l.freq, static_cast<std::size_t>(l.start * RATE), l.seed, recipe.loop, out);
            continue;
        }
        for (std::size_t i = 0; i < l.notes.size(); ++i) {
            // A rest is silent but still takes up its step, since i goes on counting.
            if (l.notes[i] <= 0) continue;
            const std::size_t first =
                static_cast<std::size_t>((l.start + step * static_cast<float>(i)) * RATE);
            // Each note gets its own seed, so repeated noise hits are not identical.
            const uint32_t seed = l.seed + static_cast<uint32_t>(i) * 7919u;
            RenderNote(l, MidiToHz(l.notes[i]), first, seed, recipe.loop, out);
        }
    }
    float peak = 0;
    for (const float s : out) peak = std::max(peak, std::fabs(s));
    // A silent clip has no peak to divide by. Otherwise a peak of 2.0 with volume 0.8 scales by
    // 0.4, so layer gains matter only relative to each other.
    if (peak > 0) {
        const float scale = recipe.volume / peak;
        for (float& s : out) s *= scale;
    }
    return out;
}
