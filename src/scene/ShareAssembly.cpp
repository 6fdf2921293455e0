#include "scene/ShareAssembly.h"

#include <vector>

#include "core/GST.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/PanelLayout.h"
#include "scene/ScreensAssembly.h"
#include "services/ClipControl.h"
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
            // Its corners and shadow show as every button's at that scale.
            if (auto* face = share->ShareButton->GetComponent<UIImage>())
                l.ui().DressButton(*face, face->color);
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

    // The clip of the moment: a bar while it is made, then its preview playing.
    auto* clip = scene.CreateObject("ClipControl").AddComponent<ClipControl>();
    clip->score = [] { return GST::instance != nullptr ? GST::instance->GetScore() : 0; };
    clip->text = [&scene] {
        const GUIControl* gui = scene.FindComponent<GUIControl>();
        return gui != nullptr ? gui->GameOverShareText() : std::string();
    };
    GameObject& previewRoot = l.Root("ClipPreview");
    l.Plate(previewRoot.transform, "Frame", "clip.frame", Color::White()).raycastTarget = false;
    UIImage& clipImage = l.ui().Image(previewRoot.transform, "Image", "", {0, 0});
    clipImage.raycastTarget = false;
    clipImage.preserveAspect = true;
    if (auto* rect = clipImage.gameObject().GetComponent<UIRect>()) {
        const LayoutBox box = l.Box("clip.image");
        rect->PlaceByFraction(box.x, box.y);
        rect->SetSizeByFraction(box.w, box.h);
    }
    clip->preview = &previewRoot;
    clip->previewImage = &clipImage;
    GameObject& progressRoot = l.Root("ClipProgress");
    l.Plate(progressRoot.transform, "Panel", "clip.panel", Color::FromHex("#14233CF2")).raycastTarget = false;
    l.Label(progressRoot.transform, "Title", l.Text("clipMaking", "MAKING YOUR CLIP"), "clip.title", 22);
    l.Plate(progressRoot.transform, "Bar", "clip.bar", Color::FromHex("#FFFFFF40")).raycastTarget = false;
    UIImage& fill = l.Plate(progressRoot.transform, "Fill", "clip.bar", Color::FromHex("#F7C531"));
    fill.raycastTarget = false;
    clip->progress = &progressRoot;
    clip->progressFill = &fill.gameObject();
    const LayoutBox bar = l.Box("clip.bar");
    clip->fillBox = {bar.x, bar.y, bar.w, bar.h};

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
