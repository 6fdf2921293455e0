#include "store/StorePurchase.h"

#include "platform/runtime/Scene.h"
#include "platform/save/SaveBatch.h"

namespace StorePurchase {

void Run(Scene& scene, const std::function<void()>& writes) {
    // Keys and balances share the save: one batch commits them together.
    const SaveBatch batch(scene.services().prefs);
    writes();
}

}  // namespace StorePurchase
