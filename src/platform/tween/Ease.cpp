/*
 * Turns a curve name into an Ease value, and an Ease value with a progress into eased progress.
 * ParseEase reduces the name to a bare lower-case key and looks it up in NAMES; Evaluate clamps
 * the progress and picks the formula. The power and bounce families share the small helpers at the
 * top. Nothing here keeps changing state, so calls do not depend on each other. Back and elastic
 * curves leave the range 0 to 1 on their way, and callers must cope with that.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
// The factor deepens the dip of each half to about 0.2, which the halving in InOutBack brings back
// to about 0.1, the same overshoot as InBack.
constexpr float BACK_IN_OUT = BACK * 1.525f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
// InPower turned half round: for t = 0.25 and n = 2 it gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
// The factor 2^(n-1) makes the first half end at 0.5, where the second begins. For n = 3 and t =
// 0.5 both sides give 0.5: 4 * 0.125, and 1 - 1 / 2.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas, meeting at the value 1. The first reaches it at t = 1 / 2.75. Each later one is
// shifted to its own middle, where the added constant is its lowest point. At t = 2 / 2.75 the
// second gives 0.25 + 0.75 = 1. As n1 is d1 squared, changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

struct Name {
    const char* text;
    Ease ease;
};

// Keys must have the form ParseEase produces: lower case, no separators, no leading "ease". A new
// curve needs a row here and a case in Evaluate.
constexpr Name NAMES[] = {
    {"linear", Ease::Linear},           {"inquad", Ease::InQuad},
    {"outquad", Ease::OutQuad},         {"inoutquad", Ease::InOutQuad},
    {"incubic", Ease::InCubic},         {"outcubic", Ease::OutCubic},
    {"inoutcubic", Ease::InOutCubic},   {"inquart", Ease::InQuart},
    {"outquart", Ease::OutQuart},       {"inoutquart", Ease::InOutQuart},
    {"inquint", Ease::InQuint},         {"outquint", Ease::OutQuint},
    {"inoutquint", Ease::InOutQuint},   {"insine", Ease::InSine},
    {"outsine", Ease::OutSine},         {"inoutsine", Ease::InOutSine},
    {"inexpo", Ease::InExpo},           {"outexpo", Ease::OutExpo},
    {"inoutexpo", Ease::InOutExpo},     {"incirc", Ease::InCirc},
    {"outcirc", Ease::OutCirc},         {"inoutcirc", Ease::InOutCirc},
    {"inback", Ease::InBack},           {"outback", Ease::OutBack},
    {"inoutback", Ease::InOutBack},     {"inelastic", Ease::InElastic},
    {"outelastic", Ease::OutElastic},   {"inoutelastic", Ease::InOutElastic},
    {"inbounce", Ease::InBounce},       {"outbounce", Ease::OutBounce},
    {"inoutbounce", Ease::InOutBounce},
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Beyond 0 to 1 the circle curves would take the root of a negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InExpo:
            // The bare formula gives 2^-10, about 0.001, at t = 0, so the start is pinned to
            // exactly 0. OutExpo pins its end for the same reason.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            return (BACK + 1) * t * t * t - BACK * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            // Here u runs from -1 to 0. At the start the terms give 1 - 2.70158 + 1.70158 = 0.
            return 1 + (BACK + 1) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = BACK_IN_OUT;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            if (t <= 0 || t >= 1) return t;
            // The sine makes a full turn every 0.3 of t while the power grows towards 1, so the
            // swings widen until the end.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * PI / 3));
        case Ease::OutElastic:
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * PI / 3)) + 1;
        case Ease::InOutElastic: {
            if (t <= 0 || t >= 1) return t;
            // At t = 0.5 the sine is -1 and both powers are 1, so both halves meet at 0.5.
            const float s = std::sin((20 * t - 11.125f) * (2 * PI / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2
                            : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half squeezes a whole bounce into half the time and height; both give 0.5 in
            // the middle.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

bool ParseEase(const char* name, Ease& out) {
    if (name == nullptr) return false;
    // Lower-case letters only, so "Out-Back", "out_back" and "OutBack" read alike.
    char key[32];
    size_t n = 0;
    for (const char* p = name; *p != '\0'; ++p) {
        // std::tolower is undefined for negative values, which a plain char may hold for non-ASCII
        // bytes.
        const auto c = static_cast<unsigned char>(*p);
        if (c == '-' || c == '_' || c == ' ') continue;
        // Leaves room for the terminator. A name with more than 31 kept characters is unknown, not
        // cut short.
        if (n + 1 >= sizeof key) return false;
        key[n++] = static_cast<char>(std::tolower(c));
    }
    key[n] = '\0';
    // "easeOutBack" has become "easeoutback" here, and skipping four letters leaves "outback".
    const char* bare = std::strncmp(key, "ease", 4) == 0 ? key + 4 : key;
    for (const Name& entry : NAMES) {
        if (std::strcmp(entry.text, bare) == 0) {
            out = entry.ease;
            return true;
        }
    }
    return false;
}
