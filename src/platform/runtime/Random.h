#pragma once

#include <array>
#include <cstdint>

// The game's one random generator; seedable so that a run can be repeated exactly.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    // Where the generator stands: taken back with SetState, the same values come again. A state of
    // zeros, which the generator can never be in, is refused (false).
    std::array<uint64_t, 4> State() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    bool SetState(const std::array<uint64_t, 4>& state);

    // Uniform in [a, b], both ends included (either order).
    float Range(float a, float b);
    // Uniform among a .. b-1; equal bounds give a; with a > b, a value in b+1 .. a.
    int Range(int a, int b);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t Next();
    uint64_t seed_ = 1;
    uint64_t state_[4] = {};
};
