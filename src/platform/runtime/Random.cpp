/*
 * Implements a seedable generator with 256 bits of state. Seed spreads one 64-bit seed over the
 * four state words, SetState restores a saved state instead, and both Range overloads draw from
 * Next, each advancing the state once unless the integer bounds are equal.
 */
#include "platform/runtime/Random.h"

#include <cstddef>

namespace {

// Advances x through the reference, so Seed's four calls give four different words and the state
// can't come out all zero.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    for (uint64_t& s : state_) s = SplitMix(x);
}

bool Random::SetState(const std::array<uint64_t, 4>& state) {
    // From an all-zero state, Next would return 0 forever.
    if (state[0] == 0 && state[1] == 0 && state[2] == 0 && state[3] == 0) return false;
    for (std::size_t i = 0; i < state.size(); ++i) state_[i] = state[i];
    return true;
}

// xoshiro256**: fast, well distributed, and identical on every platform.
uint64_t Random::Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

float Random::Range(float a, float b) {
    // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come up.
    const float u = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    return a + (b - a) * u;
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (a < b) {
        // Widened to 64 bits because b - a can overflow an int. With a = 2 and b = 5 the span is 3
        // and the result 2, 3 or 4.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(Next() % span));
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(b + 1 + static_cast<int64_t>(Next() % span));
}
