#pragma once

#include <functional>

class Scene;

// A purchase in the store changes balances and stored keys together (a team and its first-team
// flag, a team and its bonus coins): they are saved as one change, so that a crash keeps all of it
// or none.
namespace StorePurchase {

void Run(Scene& scene, const std::function<void()>& writes);

}  // namespace StorePurchase
