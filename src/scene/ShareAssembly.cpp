#include "scene/ShareAssembly.h"

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/PanelLayout.h"
#include "scene/ScreensAssembly.h"
#include "services/ScreenShot.h"
#include "services/ShareControl.h"
#include "ui/GUIControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/KeyChoice.h"
#include "ui/SharePanelControl.h"

namespace {

// A dim layer under the pop-up's panel: what lies under it (the game-over menu) waits.
void Veil(PanelLayout& l, GameObject& screen) {
    std::vector<Transform*> parts = screen.transform.children();
    UIImage& veil = l.ui().Image(screen.transform, "Veil", "", screen.GetComponent<UIRect>()->size);
    veil.color = Color::FromHex("#000000A0");
    veil.cornerRadius = 0;
    if (auto* rect = veil.gameObject().GetComponent<UIRect>()) {
        rect->pivot = {0, 0};
        rect->SetLocalPosition({0, 0});
        rect->SetSizeByFraction(1, 1);
    }
    // Drawn first, under the panel and its buttons.
    for (Transform* part : parts) {
        part->SetParent(nullptr);
        part->SetParent(&screen.transform);
    }
}

}  // namespace

void AssembleSharing(Scene& scene) {
    PanelLayout l(scene);
    if (auto* over = scene.FindComponent<GameOverGUIControl>();
        over != nullptr && over->ShareScreen != nullptr) {
        // The pop-up can still be up when the game-over menu unfolds: it is drawn over the menu, so
        // that what takes the touches and the back key is what the player sees on top.
        over->ShareScreen->transform.SetParent(&ScreenRoot(scene, "SharePopUp").transform);
        Veil(l, *over->ShareScreen);
        // By keys: the arrows choose SHARE or CLOSE, Enter closes unless SHARE is chosen.
        auto* keys = over->ShareScreen->AddComponent<KeyChoice>();
        keys->buttons = {over->ShareScreen->FindDescendant("ShareButton"),
                         over->ShareScreen->FindDescendant("CloseButton")};
        keys->mainButton = 1;
        const GameObject* screen = over->ShareScreen;
        keys->onTop = [screen] { return screen->activeInHierarchy(); };
        auto* share = over->ShareScreen->AddComponent<SharePanelControl>();
        share->ShareButton = over->ShareScreen->FindDescendant("ShareButton");
        // The button rests at the pulse's low size: it is laid out that much larger.
        if (share->ShareButton != nullptr) {
            if (auto* rect = share->ShareButton->GetComponent<UIRect>())
                rect->size = rect->size * (1 / SharePanelControl::PULSE_LOW);
            share->ShareButton->transform.localScale = {SharePanelControl::PULSE_LOW,
                                                        SharePanelControl::PULSE_LOW, 1};
        }
    }

    GameObject& shotHolder = scene.CreateObject("ScreenShot");
    auto* shot = shotHolder.AddComponent<ScreenShot>();
    if (auto* gui = scene.FindComponent<GUIControl>()) gui->ScreenSht = &shotHolder;
    GameObject& shotRoot = l.Root("ScreenShotPreview");
    shot->shown = &shotRoot;
    UIImage& frame = l.Plate(shotRoot.transform, "Frame", "shot.frame", Color::White());
    frame.raycastTarget = false;
    frame.gameObject().SetActive(false);
    shot->Frame = &frame.gameObject();
    UIImage& image = l.ui().Image(shotRoot.transform, "Image", "", {0, 0});
    image.raycastTarget = false;
    const LayoutBox box = l.Box("shot.image");
    shot->previewScale = box.w;
    shot->image = &image;

    GameObject& noticeRoot = ScreenRoot(scene, "ShareNotice");
    auto* control = scene.CreateObject("ShareControl").AddComponent<ShareControl>();
    UIImage& plate = l.Plate(noticeRoot.transform, "Notice", "share.notice", Color::FromHex("#14233CF2"));
    plate.raycastTarget = false;
    UIText& text =
        l.Label(noticeRoot.transform, "NoticeText", "", "share.noticeText", 20, Color::White(), false);
    control->notice = &noticeRoot;
    control->noticeText = &text.gameObject();
    noticeRoot.SetActive(false);
}
