#pragma once

// A figure that shows frames of a team sheet and takes them anew when the sides change.
class ITeamFrames {
public:
    virtual ~ITeamFrames() = default;

    // Takes the current frame list of its side and forgets the sprite last applied.
    virtual void LoadList() = 0;
};
