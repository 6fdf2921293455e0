#pragma once

// The dive packs sold in the dive store.
enum class DiveID : int {
    DIVE3 = 0,
    DIVE5 = 1,
    DIVE8 = 2,
};
