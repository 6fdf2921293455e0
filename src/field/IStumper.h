#pragma once

// Whoever takes the throw at a wicket and breaks it: the keeper at the striker's end, the bowler at
// the other.
class IStumper {
public:
    virtual ~IStumper() = default;

    // A direct hit needs no one at the stumps; otherwise he steps up to break them.
    virtual void Stump(bool direct) = 0;
    // Seconds his stumping takes before the bails come off.
    virtual float GetAnimationTime() const = 0;
};
