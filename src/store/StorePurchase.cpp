#include "store/StorePurchase.h"

#include "platform/runtime/Scene.h"

namespace StorePurchase {

void Run(Scene&, const std::function<void()>& writes) {
    writes();
}

}  // namespace StorePurchase
