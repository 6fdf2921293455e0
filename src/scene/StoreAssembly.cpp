#include "scene/StoreAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "store/StoreControl.h"
#include "ui/GUIControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/ScrollPanelControl.h"
#include "ui/SlidePanelControl.h"

namespace {

// The menus' store buttons open the store through its control.
void BindStoreButton(GameObject* button, StoreControl* store) {
    if (button == nullptr) return;
    if (auto* b = button->GetComponent<UIButton>()) b->onClick = [store] { store->OpenTeamStore(); };
}

}  // namespace

void AssembleStore(Scene& scene, const SceneOptions&) {
    GameObject* guiObject = scene.FindWithTag("GUI");
    GUIControl* gui = guiObject != nullptr ? guiObject->GetComponent<GUIControl>() : nullptr;
    auto* store = scene.CreateObject("StoreControl").AddComponent<StoreControl>();
    if (gui == nullptr) return;
    if (gui->ScrollPanel != nullptr) {
        if (auto* scroll = gui->ScrollPanel->GetComponent<ScrollPanelControl>())
            store->panel = scroll->storePanel;
    }
    if (gui->SlidePanel != nullptr) {
        if (auto* slide = gui->SlidePanel->GetComponent<SlidePanelControl>()) {
            store->slidePanel = slide->panel;
            if (slide->mainButtons != nullptr)
                BindStoreButton(slide->mainButtons->FindDescendant("SHOP"), store);
        }
    }
    if (gui->Level != nullptr) {
        if (auto* level = gui->Level->GetComponent<LevelGUIControl>())
            BindStoreButton(level->StoreButton, store);
    }
}
