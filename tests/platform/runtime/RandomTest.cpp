/*
 * Checks the random ranges by drawing many values from fixed seeds, so that a failure repeats on
 * the next run, and compares two generators of one seed with a third.
 */
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

// The first bound can be drawn and the second cannot, in either order: 5, 2 gives 3 to 5, while
// equal bounds give that value.
TEST(Random, IntegerRangesFollowTheGameRules) {
    struct Case {
        int a, b, lo, hi;  // every draw lies in [lo, hi]
    } cases[] = {
        {0, 5, 0, 4}, {3, 4, 3, 3}, {7, 7, 7, 7}, {5, 2, 3, 5}, {-2, 1, -2, 0}, {1, 0, 1, 1},
    };
    Random r(42);
    for (const Case& c : cases) {
        bool seenLo = false, seenHi = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
            seenLo |= v == c.lo;
            seenHi |= v == c.hi;
        }
        EXPECT_TRUE(seenLo && seenHi) << "both ends reachable for " << c.a << ".." << c.b;
    }
}

TEST(Random, FloatRangesIncludeBothEndsAndAcceptEitherOrder) {
    Random r(7);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        const float w = r.Range(3.0f, 2.0f);
        ASSERT_GE(w, 2.0f);
        ASSERT_LE(w, 3.0f);
    }
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Two seeds may agree on single draws, so one difference in 100 is enough.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}
