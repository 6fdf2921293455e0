/*
 * Gives the player one coin when an object with either batsman's name touches it, then plays the
 * sound, starts the vanishing and adds to the over's coin count.
 */
#include "levels/Coin.h"

#include "core/ISoundControl.h"
#include "core/OverCounts.h"
#include "levels/CoolSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"

void Coin::Awake() {
    sound_ = scene().FindComponent<ISoundControl>();
}

void Coin::OnTriggerEnter(Collider& other) {
    const std::string& name = other.gameObject().name;
    if (collected_ || (name != batsman1Name && name != batsman2Name)) return;
    // Both runners pass through the same spot: only the first touch counts.
    collected_ = true;
    // The coin stays in the scene while it grows and fades, so its collider is switched off
    // separately. Without an economy store no coin is given, but the over's count still rises.
    if (auto* pop = gameObject().GetComponent<CoolSpawner>()) pop->KillThis(false);
    if (auto* box = gameObject().GetComponent<Collider>()) box->SetEnabled(false);
    if (sound_ != nullptr) sound_->PlayClip(SoundList::CollectCoin);
    if (EconomyStore* economy = scene().services().economy) economy->Give(COIN_ITEM, 1);
    OverCounts::Add(&OverCounts::coins, "coins");
}
