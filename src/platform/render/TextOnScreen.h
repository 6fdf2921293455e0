#pragma once

#include "platform/runtime/Component.h"

class Camera;
class TextMesh;

// Keeps a world text readable near the screen's edges: when its centred line would run off the left
// or the right edge, it is aligned to start (or end) at its place instead. Only the alignment changes;
// the text stays where its owner puts it.
class TextOnScreen : public Component {
public:
    // Width of a letter as a fraction of the line height (bold capitals, a little generous).
    float letterWidth = 0.68f;
    // Pixels kept free between the text and the edge.
    float margin = 6;

    void LateUpdate() override;

private:
    Camera* camera_ = nullptr;
    TextMesh* text_ = nullptr;
};
