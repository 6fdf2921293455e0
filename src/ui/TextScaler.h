#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"

class GameObject;
class UIText;

// The LARGER TEXT setting: every text of the scene drawn `scale` times its own size. A text that has a
// width to keep (its own, or its rectangle's) still shrinks to fit it, down to its normal size; texts
// made later are scaled as they come.
class TextScaler : public Component {
public:
    float scale = 1.25f;

    void Awake() override;
    void LateUpdate() override;
    // Applies the stored setting now (the settings panel calls it as the setting changes).
    void Apply();
    float applied() const { return on_ ? scale : 1.0f; }

private:
    // A text's own values, as they were before any scaling, and the size it was last given.
    struct Own {
        float fontSize = 0;
        float minFontSize = 0;
        float maxWidth = 0;
        int maxLines = 0;
        // Lines at its own size: a larger text shrinks rather than takes more.
        int lines = 1;
        float given = -1;
    };
    void Scale(UIText& text, Own& own) const;
    static float BoxWidth(const GameObject& o, bool orParents);

    Prefs prefs_;
    bool on_ = false;
    uint64_t seenVersion_ = 0;
    std::unordered_map<const UIText*, Own> own_;
};
