#pragma once

// Places coins and dive tokens in the runners' path.
class ICoinSpawner {
public:
    virtual ~ICoinSpawner() = default;

    // n = runs completed on this ball when the next run is its last planned one; negative for a
    // dive token asked for by the tutorial.
    virtual void SpawnCoin(int n) = 0;
    // Every pickup on the pitch vanishes.
    virtual void ResetCoins() = 0;
};
