#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/runtime/Color.h"
#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"

// A fingerprint of what a frame would show, folded from the values the renderers read: two frames
// with the same fingerprint look the same, so the second need not be drawn. Cheap and heap-free: a
// still screen is checked every frame.
class DrawnState {
public:
    void Add(uint64_t v) {
        hash_ = (hash_ ^ v) * PRIME;
        hash_ ^= hash_ >> 29;
    }
    void Add(bool v) { Add(static_cast<uint64_t>(v ? 1 : 2)); }
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    void Add(double v) { Add(std::bit_cast<uint64_t>(v)); }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(Quaternion q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    void Add(Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(std::string_view s) {
        Add(static_cast<uint64_t>(s.size()));
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, s.data() + i, 8);
            Add(word);
        }
        uint64_t rest = 0;
        std::memcpy(&rest, s.data() + i, s.size() - i);
        Add(rest);
    }

    uint64_t value() const { return hash_; }

private:
    static constexpr uint64_t PRIME = 0x100000001b3ull;
    uint64_t hash_ = 0xcbf29ce484222325ull;
};
