#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/runtime/AnimationClip.h"
#include "platform/runtime/Component.h"

class DataFile;

// A state machine driven by named integer parameters: each (parameter, value) may name a clip, and
// the clip playing decides the sprite to show. Advances on game time while enabled.
class Animator : public Component {
public:
    // Setting the parameter to this value starts the clip from its first frame.
    void AddState(std::string_view parameter, int value, AnimationClip clip);
    // The same value again changes nothing; a value without a clip keeps the clip playing.
    void SetInteger(std::string_view parameter, int value);
    // 0 for a parameter never set.
    int GetInteger(std::string_view parameter) const;

    // Empty until a clip plays.
    const std::string& currentSprite() const;
    // Told each time the sprite to show changes.
    void OnSpriteChanged(std::function<void(const std::string&)> fn) { onChanged_ = std::move(fn); }

    // {"parameter": "changeState", "states": {"7": <clip>, ...}}; states keyed by the parameter's value.
    // Problems are reported through the file under `where`; good states are kept.
    void Load(const DataFile& file, const nlohmann::json& obj, const std::string& where);

    void Update() override;

protected:
    void OnEnable() override { Show(); }

private:
    void Show();

    std::map<std::string, std::map<int, AnimationClip>, std::less<>> states_;
    std::map<std::string, int, std::less<>> parameters_;
    const AnimationClip* clip_ = nullptr;
    double clipTime_ = 0;
    const std::string* sprite_ = nullptr;
    std::function<void(const std::string&)> onChanged_;
};
