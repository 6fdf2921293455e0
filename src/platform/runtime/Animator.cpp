/*
 * Maps parameter values to clips and tells a listener when the sprite name changes. SetInteger
 * picks the clip and resets the clock, Update advances the clock, and both go through Show, which
 * turns the time into a sprite. The current clip and sprite are held as pointers into the state
 * table, so replacing a clip has to refresh them.
 */
#include "platform/runtime/Animator.h"

#include <cmath>
#include <cstdlib>

#include "platform/runtime/DataFile.h"
#include "platform/runtime/Scene.h"

namespace {

const std::string NO_SPRITE;

}  // namespace

void Animator::AddState(std::string_view parameter, int value, AnimationClip clip) {
    auto table = states_.find(parameter);
    if (table == states_.end())
        table = states_.emplace(std::string(parameter), std::map<int, AnimationClip>{}).first;
    // Map entries stay put as others are added, and a replaced clip is assigned in place, so the
    // pointer to the playing clip still holds.
    auto [it, added] = table->second.insert_or_assign(value, std::move(clip));
    // A replaced clip that was playing restarts, as its frames are new.
    if (!added && clip_ == &it->second) {
        clipTime_ = 0;
        // Pointed into the frames just replaced; Show would otherwise compare against it. Clearing
        // it also makes Show notify even if the name is the same.
        sprite_ = nullptr;
        Show();
    }
}

void Animator::SetInteger(std::string_view parameter, int value) {
    auto p = parameters_.find(parameter);
    // A parameter never set reads as 0 yet does not count as equal, so a first call with 0 still
    // starts its clip.
    if (p != parameters_.end() && p->second == value) return;
    if (p == parameters_.end()) {
        parameters_.emplace(std::string(parameter), value);
    } else {
        p->second = value;
    }
    const auto table = states_.find(parameter);
    // The value is already stored, so going from 7 to a value without a clip and back to 7
    // restarts the clip for 7.
    if (table == states_.end()) return;
    const auto state = table->second.find(value);
    if (state == table->second.end()) return;
    clip_ = &state->second;
    clipTime_ = 0;
    Show();
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto p = parameters_.find(parameter);
    return p != parameters_.end() ? p->second : 0;
}

const std::string& Animator::currentSprite() const {
    return sprite_ != nullptr ? *sprite_ : NO_SPRITE;
}

void Animator::Update() {
    if (clip_ == nullptr || clip_->frames.empty()) return;
    clipTime_ += scene().time().deltaTime;
    // Keep the clock small on a long loop so float steps stay exact enough.
    const double length = clip_->Length();
    if (clip_->loop && length > 0 && clipTime_ >= length) clipTime_ = std::fmod(clipTime_, length);
    Show();
}

// While disabled, a newly chosen clip is remembered but not shown; OnEnable calls this again to
// catch up.
void Animator::Show() {
    if (clip_ == nullptr || clip_->frames.empty() || !isActiveAndEnabled()) return;
    const std::string* sprite = &clip_->frames[clip_->FrameAt(clipTime_)].sprite;
    // Compares names, not frames, so neighbouring frames with one sprite notify once.
    if (sprite_ != nullptr && *sprite_ == *sprite) {
        sprite_ = sprite;
        return;
    }
    // Set before the call, so a listener asking for currentSprite gets the new name.
    sprite_ = sprite;
    if (onChanged_) onChanged_(*sprite_);
}

void Animator::Load(const DataFile& file, const nlohmann::json& obj, const std::string& where) {
    if (!obj.is_object()) {
        file.Report(where, "is not an object");
        return;
    }
    file.CheckKeys(obj, {"parameter", "states"}, where);
    const auto parameter = file.Get<std::string>(obj, "parameter", "state");
    const auto states = obj.find("states");
    if (states == obj.end() || !states->is_object()) {
        file.Report(where + ".states", "is missing or not an object");
        return;
    }
    for (auto it = states->begin(); it != states->end(); ++it) {
        const std::string& key = it.key();
        char* end = nullptr;
        const long value = std::strtol(key.c_str(), &end, 10);
        // The whole key must be used up: "7" passes, while "7a" stops at the "a" and is left out.
        if (key.empty() || end == nullptr || *end != '\0') {
            file.Report(where + ".states." + key, "is not a whole number; state left out");
            continue;
        }
        AddState(parameter, static_cast<int>(value),
                 AnimationClip::FromJson(file, it.value(), where + ".states." + key));
    }
}
