#pragma once

// The dive prizes of the coin toss: 2, 3 or 5 dives.
enum class RetardedDiveID : int {
    DIVE2 = 0,
    DIVE3 = 1,
    DIVE5 = 2,
};
