/*
 * Rolls for a pickup by the number of runs completed, then places a coin or a dive token after a
 * short wait. Pickups are created under this object's transform, which is how ResetCoins finds
 * them again.
 */
#include "levels/CoinSpawner.h"

#include "core/IBatsman.h"
#include "core/ITutorialHooks.h"
#include "levels/CoolSpawner.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void CoinSpawner::Awake() {
    b1 = scene().FindOnTagged<IBatsman>("Batsman1");
}

void CoinSpawner::SpawnCoin(int n) {
    // The cast keeps the comparison signed; against an unsigned size, -1 would become huge and the
    // dive request below would be dropped.
    if (n >= static_cast<int>(probabilites.size())) return;
    if (n < 0) {
        StartDive();
        return;
    }
    Random& random = scene().random();
    // Two draws follow each other: with 0.5 here and 0.2 for the dive, a token comes 10% of the
    // time and a coin 40%.
    if (!(probabilites[n] > random.Value())) return;
    const float diveChance = n < static_cast<int>(diveProbs.size()) ? diveProbs[n] : 0.0f;
    const bool tutorial = isTutorial && isTutorial();
    if (random.Value() < diveChance && !tutorial) {
        StartDive();
    } else {
        StartCoroutine(PlaceCoin());
    }
}

void CoinSpawner::ResetCoins() {
    // A pickup still waiting to appear belongs to the ball that just ended.
    StopAllCoroutines();
    for (Transform* child : transform().children()) {
        if (auto* pop = child->gameObject().GetComponent<CoolSpawner>()) pop->KillThis(true);
    }
}

void CoinSpawner::StartDive() {
    Vector3 pos = SpawnPosition();
    float wait = waitTime;
    TutorialHooks(scene()).SpawningDive(wait, pos);
    StartCoroutine(PlaceDive(pos, wait));
}

Vector3 CoinSpawner::SpawnPosition() const {
    const bool firstIsStriker = b1 == nullptr || b1->IsStriker();
    return Vector3{firstIsStriker ? SPAWN_X : -SPAWN_X, SPAWN_Y, 0};
}

Routine CoinSpawner::PlaceCoin() {
    co_await WaitForSeconds{waitTime};
    // The side is read after the wait, so it follows whoever is striker by then; a dive token's
    // place is settled before its wait.
    Place(coinName, SpawnPosition());
}

Routine CoinSpawner::PlaceDive(Vector3 pos, float wait) {
    co_await WaitForSeconds{wait};
    Place(powerUpName, pos);
}

void CoinSpawner::Place(const std::string& templateName, Vector3 pos) {
    GameObject* pickup = scene().Instantiate(templateName, pos, &transform());
    if (pickup == nullptr) return;
    pickup->transform.SetPosition(pos);
    pickup->transform.SetEulerAngles(Vector3{90, 0, 0});
}
