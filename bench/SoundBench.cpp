#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "services/SoundData.h"

namespace {

// With a sound device open, every clip of the game is synthesised at start-up: together they must
// stay well under 100 ms.
void BM_SynthesiseEveryClip(benchmark::State& state) {
    const SoundData data = SoundData::Load();
    for (auto _ : state) {
        for (const auto& [name, recipe] : data.recipes) benchmark::DoNotOptimize(Synth::Render(recipe));
    }
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

// One frame's worth of output with the background and a full set of effects playing.
void BM_MixOneFrame(benchmark::State& state) {
    const SoundData data = SoundData::Load();
    std::vector<AudioClip> clips;
    for (const auto& [name, recipe] : data.recipes)
        clips.push_back(AudioClip::FromFloats(name, Synth::Render(recipe)));
    Mixer mixer;
    mixer.SetLoop(AudioChannel::Background, &clips.front());
    mixer.PlayLoop(AudioChannel::Background);
    std::vector<float> out(SAMPLE_RATE / 60);
    std::size_t next = 0;
    for (auto _ : state) {
        while (mixer.ActiveVoices() < Mixer::MAX_VOICES)
            mixer.PlayOneShot(AudioChannel::Effects, clips[next++ % clips.size()]);
        mixer.Mix(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
