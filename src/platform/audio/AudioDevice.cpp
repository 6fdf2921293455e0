/*
 * Holds the clips and passes play, loop and volume requests to the mixer, whose output is queued
 * to SDL from the main loop. Update runs once a frame: it moves the fades on first, then tops up
 * the queue, so new sound is mixed at the new volumes. One-shots that get through are also noted
 * in a ring of recent plays. When no device is open, only the mixing and queueing are skipped.
 * Clip ids are places in a list that only grows, so an id stays good for the device's lifetime.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <SDL.h>

#include "platform/runtime/QuietStderr.h"

namespace {

// How far ahead of the card the mix runs: enough to ride out a slow frame, short enough that a bat
// hit is heard with the picture.
constexpr float QUEUE_SECONDS = 0.06f;
// About 2646 samples at 44100 a second; the channel is mono, so one frame is one float.
constexpr std::size_t QUEUE_FRAMES = static_cast<std::size_t>(SAMPLE_RATE * QUEUE_SECONDS);

}  // namespace

AudioDevice::AudioDevice(bool openDevice) {
    if (openDevice) Open();
}

AudioDevice::~AudioDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    bool started = false;
    {
        const QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // No callback: the main loop queues the mix, so the sources are never touched from another
        // thread.
        if (started) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (!started) {
        std::fprintf(stderr, "zintara: no sound (%s); playing on silently\n", SDL_GetError());
        return;
    }
    if (device_ == 0) {
        std::fprintf(stderr, "zintara: no sound device could be opened; playing on silently\n");
        // Undoes the successful start here, because the destructor returns early when no device is
        // open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    block_.assign(QUEUE_FRAMES, 0.0f);
    // SDL opens a device paused, so it has to be set going.
    SDL_PauseAudioDevice(device_, 0);
}

ClipId AudioDevice::AddClip(std::string name, const std::vector<float>& samples) {
    if (const ClipId known = FindClip(name); known != NO_CLIP) return known;
    // Each clip has its own allocation, so its address stays the same when the list grows.
    clips_.push_back(std::make_unique<AudioClip>(AudioClip::FromFloats(std::move(name), samples)));
    return static_cast<ClipId>(clips_.size() - 1);
}

ClipId AudioDevice::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i]->name == name) return static_cast<ClipId>(i);
    }
    return NO_CLIP;
}

const AudioClip* AudioDevice::Clip(ClipId id) const {
    if (id < 0 || id >= ClipCount()) return nullptr;
    return clips_[static_cast<std::size_t>(id)].get();
}

void AudioDevice::PlayOneShot(AudioChannel channel, ClipId clip, float gain) {
    const AudioClip* c = Clip(clip);
    // An unknown clip or a disabled source returns before the ring is touched, so neither shows up
    // in the recent plays.
    if (c == nullptr || !mixer_.enabled(channel)) return;
    mixer_.PlayOneShot(channel, *c, gain);
    recent_[static_cast<std::size_t>(recentNext_)] = clip;
    recentNext_ = (recentNext_ + 1) % RECENT_PLAYS;
    recentCount_ = std::min(recentCount_ + 1, RECENT_PLAYS);
}

void AudioDevice::SetClip(AudioChannel channel, ClipId clip) {
    const AudioClip* c = Clip(clip);
    // An unknown id clears the loop: NO_CLIP is stored and the mixer is given nullptr.
    loopClips_[Index(channel)] = c != nullptr ? clip : NO_CLIP;
    mixer_.SetLoop(channel, c);
}

void AudioDevice::Play(AudioChannel channel) {
    mixer_.PlayLoop(channel);
}

void AudioDevice::Stop(AudioChannel channel) {
    mixer_.StopLoop(channel);
}

void AudioDevice::SetVolume(AudioChannel channel, float volume) {
    // A fade left running would overwrite this volume at the next Update.
    fades_[Index(channel)].Stop();
    mixer_.SetVolume(channel, volume);
}

void AudioDevice::Fade(AudioChannel channel, float to, float seconds, FadeClock clock) {
    // Starts from the volume as it is now, so replacing a fade halfway causes no jump.
    fades_[Index(channel)].Start(mixer_.volume(channel), std::clamp(to, 0.0f, 1.0f), seconds, clock);
}

void AudioDevice::Update(float scaledSeconds, float unscaledSeconds) {
    for (int i = 0; i < AUDIO_CHANNEL_COUNT; ++i) {
        VolumeFade& fade = fades_[static_cast<std::size_t>(i)];
        if (!fade.active()) continue;
        const float dt = fade.clock() == FadeClock::Scaled ? scaledSeconds : unscaledSeconds;
        mixer_.SetVolume(static_cast<AudioChannel>(i), fade.Advance(dt));
    }
    Feed();
}

void AudioDevice::Feed() {
    if (device_ == 0) return;
    const std::size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= QUEUE_FRAMES) return;
    // Only the shortfall is mixed: with 1646 samples still waiting, about 1000 are added. It never
    // exceeds QUEUE_FRAMES, the size of block_.
    const std::size_t frames = QUEUE_FRAMES - queued;
    mixer_.Mix(block_.data(), frames);
    SDL_QueueAudio(device_, block_.data(), static_cast<Uint32>(frames * sizeof(float)));
}

std::vector<std::string> AudioDevice::RecentPlays() const {
    std::vector<std::string> names;
    // Adding RECENT_PLAYS keeps the remainder from going negative. With 5 plays and the next slot
    // at 5 the oldest is slot 0; with a full ring and the next slot at 3 it is slot 3, the one to
    // be overwritten next.
    const int oldest = (recentNext_ - recentCount_ + RECENT_PLAYS) % RECENT_PLAYS;
    for (int i = 0; i < recentCount_; ++i) {
        names.push_back(Clip(recent_[static_cast<std::size_t>((oldest + i) % RECENT_PLAYS)])->name);
    }
    return names;
}

std::string AudioDevice::LastPlay() const {
    if (recentCount_ == 0) return {};
    // The newest play sits just before the next slot; when that slot is 0, this wraps round to 63.
    return Clip(recent_[static_cast<std::size_t>((recentNext_ - 1 + RECENT_PLAYS) % RECENT_PLAYS)])->name;
}
