#include "services/SoundControl.h"

#include <vector>

#include "core/Keys.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"
#include "platform/runtime/Scene.h"

SoundControl* SoundControl::instance = nullptr;

namespace {

// The murmur's first call after the scene wakes, and the whole seconds between murmurs (upper
// bound excluded), all on game time.
constexpr float FIRST_MURMUR = 2.0f;
constexpr int MURMUR_GAP_MIN = 10;
constexpr int MURMUR_GAP_END = 20;

constexpr float QUICK_FADE = 0.1f;
constexpr float BACKGROUND_LOW = 0.4f;
constexpr float BACKGROUND_FULL = 1.0f;
constexpr float EFFECTS_PLAY = 0.7f;

// The effect each animation number stands for, from 0; any other number plays nothing.
constexpr std::array<SoundList, 11> STATE_SOUNDS{
    SoundList::PerfectRun, SoundList::ShotHit1,   SoundList::ShotHit2, SoundList::ShotHit3,
    SoundList::ShotHit3,   SoundList::ShotHitSix, SoundList::NotOut,   SoundList::Out,
    SoundList::PerfectRun, SoundList::ShortRun,   SoundList::SlowRun};

}  // namespace

void SoundControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    clips_.fill(NO_CLIP);

    AudioDevice* device = scene().services().audio;
    source = AudioSource(device, AudioChannel::Effects);
    source2 = AudioSource(device, AudioChannel::Background);
    if (device != nullptr) {
        // A device kept from an earlier scene already has the clips. A closed one never sounds
        // them, so it is given the names alone: rendering every recipe costs tens of milliseconds
        // and megabytes that a headless or muted run would throw away.
        for (const auto& [name, recipe] : data.recipes) {
            if (device->FindClip(name) != NO_CLIP) continue;
            device->AddClip(name, device->isOpen() ? Synth::Render(recipe) : std::vector<float>{});
        }
        for (int i = 0; i < SOUND_LIST_COUNT; ++i) {
            const std::string& name = data.slotClips[static_cast<std::size_t>(i)];
            if (!name.empty()) clips_[static_cast<std::size_t>(i)] = device->FindClip(name);
        }
    }

    Invoke("RandomSound", FIRST_MURMUR, [this] { RandomSound(); });
    source2.SetClip(clips_[static_cast<std::size_t>(SoundList::BG)]);
    source2.Play();
    source2.SetVolume(BACKGROUND_LOW);

    const bool muted = prefs_.Get(Keys::MuteCheckPrefs) != 0;
    ToggleAudioSource(muted);
    prefs_.Set(Keys::MuteCheckPrefs, muted ? 1 : 0);
}

void SoundControl::Update() {
    if (AudioDevice* device = scene().services().audio) {
        device->Update(scene().time().deltaTime, scene().time().unscaledDeltaTime);
    }
}

void SoundControl::OnDestroy() {
    source2.Stop();
    if (instance == this) instance = nullptr;
}

bool SoundControl::Muted() const {
    return prefs_.Get(Keys::MuteCheckPrefs) != 0;
}

void SoundControl::PlayClip(SoundList l) {
    // The random pick comes before the mute check, so that the game's one random sequence, and with
    // it the whole match, is the same whether the sound is on or off.
    int slot = static_cast<int>(l);
    if (l == SoundList::RandomCrowd1) slot += scene().random().Range(0, 4);
    if (l == SoundList::ShotHit1) slot += scene().random().Range(0, 3);
    if (Muted()) return;
    PlaySound(GetSound(static_cast<SoundList>(slot)));
}

ClipId SoundControl::GetSound(SoundList s) const {
    const int i = static_cast<int>(s);
    const ClipId bg = clips_[static_cast<std::size_t>(SoundList::BG)];
    if (i < 0 || i >= SOUND_LIST_COUNT) return bg;
    const ClipId clip = clips_[static_cast<std::size_t>(i)];
    return clip != NO_CLIP ? clip : bg;
}

void SoundControl::PlaySound(ClipId clip) const {
    if (Muted() || clip == NO_CLIP || clip == clips_[static_cast<std::size_t>(SoundList::BG)]) return;
    source.PlayOneShot(clip);
}

void SoundControl::SetState(int n) {
    if (n < 0 || n >= static_cast<int>(STATE_SOUNDS.size()) || Muted()) return;
    PlaySound(GetSound(STATE_SOUNDS[static_cast<std::size_t>(n)]));
}

void SoundControl::ToggleAudioSource(bool muted) {
    source.SetEnabled(!muted);
    source2.SetEnabled(!muted);
}

void SoundControl::VolumeZero() {
    // Real time: the pause that calls this is taking game time down to a standstill, and a fade
    // on game time could be left hanging with the sound still up.
    source2.Fade(0.0f, QUICK_FADE, FadeClock::Unscaled);
    source.Fade(0.0f, QUICK_FADE, FadeClock::Unscaled);
}

void SoundControl::VolumePlayUp() {
    source2.Fade(BACKGROUND_FULL, QUICK_FADE);
    source.Fade(EFFECTS_PLAY, QUICK_FADE);
}

void SoundControl::VolumeNormal() {
    source2.Fade(BACKGROUND_LOW, QUICK_FADE);
    source.Fade(EFFECTS_PLAY, QUICK_FADE);
}

void SoundControl::VolumeDown() {
    source2.Fade(BACKGROUND_LOW, FadeTime);
}

void SoundControl::VolumeUp() {
    source2.Fade(BACKGROUND_FULL, FadeTime);
    source.Fade(EFFECTS_PLAY, FadeTime);
}

void SoundControl::RandomSound() {
    PlayClip(SoundList::RandomCrowd1);
    CancelInvoke("RandomSound");
    Invoke("RandomSound", static_cast<float>(scene().random().Range(MURMUR_GAP_MIN, MURMUR_GAP_END)),
           [this] { RandomSound(); });
}
