#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

class UIImage;
class UIText;

// Keeps the soft dark band under a line of words over the crowd with the words: on the words' own
// object, it shows the band while they show (and say something), hides it with them, and narrows it
// to them whenever they change.
class ScrimFit : public Component {
public:
    UIImage* band = nullptr;
    // The band's size at the words' whole box.
    Vector2 widest;
    // The band's margins around the words, both sides together.
    Vector2 margin;

    // The band's size for these words: theirs with the margins, no larger than the widest.
    static Vector2 Fitted(Vector2 widest, Vector2 margin, const UIText& words);
    // Gives the band this size, its ends rounded.
    static void SizeBand(UIImage& band, Vector2 size);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Fit();
    std::string fittedTo_;
};
