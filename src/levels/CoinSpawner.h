#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/ICoinSpawner.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class IBatsman;

// Puts a coin, now and then a dive token, in the runners' path on the last planned run of a ball.
class CoinSpawner : public Component, public ICoinSpawner {
public:
    // Just off the middle of the pitch, on the striker's side of it.
    static constexpr float SPAWN_X = 0.2f;
    static constexpr float SPAWN_Y = 0.5f;

    // Indexed by the runs completed on the ball.
    std::vector<float> probabilites;
    std::vector<float> diveProbs;
    std::string coinName = "Coin";
    std::string powerUpName = "DiveToken";
    float waitTime = 0.3f;
    IBatsman* b1 = nullptr;
    // A tutorial is running: no dive tokens by chance. Unset means never.
    std::function<bool()> isTutorial;

    void Awake() override;

    void SpawnCoin(int n) override;
    void ResetCoins() override;

private:
    // A dive token after the usual wait at the striker's side; the tutorial may place it itself.
    void StartDive();
    Vector3 SpawnPosition() const;
    Routine PlaceCoin();
    Routine PlaceDive(Vector3 pos, float wait);
    void Place(const std::string& templateName, Vector3 pos);
};
