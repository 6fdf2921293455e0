/*
 * Each enable restarts a bounce from nothing to full size. When it ends, this object is handed to
 * the HUD copy, the copy is restarted, and this object switches itself off.
 */
#include "ui/PerfectGUI.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/HUDperfectScript.h"

namespace {

constexpr float POP_TIME = 0.95f;
constexpr Vector3 REST{0, 0.1f, 0.25f};

}  // namespace

void PerfectGUI::OnEnable() {
    Transform& t = transform();
    if (pop.IsActive()) {
        pop.Kill();
        t.localScale = {1, 1, 1};
        t.localPosition = REST;
    }
    t.localScale = {0, 0, 0};
    pop = scene()
              .tweens()
              .Scale(t, {1, 1, 1}, POP_TIME)
              .SetEase(Ease::OutBounce)
              .SetTarget(&gameObject())
              .OnComplete([this] {
                  if (hudCopy != nullptr) {
                      if (auto* copy = hudCopy->GetComponent<HUDperfectScript>())
                          copy->perfectTextMesh = &gameObject();
                      // Off and then on, so that a copy that is already active is enabled afresh,
                      // now with perfectTextMesh set.
                      hudCopy->SetActive(false);
                      hudCopy->SetActive(true);
                  }
                  gameObject().SetActive(false);
                  transform().localScale = {1, 1, 1};
              });
}
