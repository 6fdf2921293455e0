#pragma once

// The sound controller, as the match flow sees it.
class ISoundControl {
public:
    virtual ~ISoundControl() = default;
    // Fades the background down (screens over the match).
    virtual void VolumeDown() = 0;
};
