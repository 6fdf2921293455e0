#include "scene/ShareAssembly.h"

#include <array>
#include <vector>

#include "core/GST.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/PanelLayout.h"
#include "scene/ScreensAssembly.h"
#include "services/ClipControl.h"
#include "services/ClipPreviewBack.h"
#include "services/ScreenShot.h"
#include "services/ShareControl.h"
#include "ui/GUIControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/KeyChoice.h"
#include "ui/PausePanel.h"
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

// A white frame round a picture: four bars in the frame's box outside the picture's, so that
// nothing is drawn twice under the picture.
std::array<UIRect*, 4> FrameBars(PanelLayout& l, Transform& parent) {
    std::array<UIRect*, 4> bars{};
    for (UIRect*& bar : bars) {
        UIImage& side = l.ui().Image(parent, "Frame", "", {0, 0});
        side.color = Color::White();
        side.cornerRadius = 0;
        side.raycastTarget = false;
        bar = side.gameObject().GetComponent<UIRect>();
    }
    return bars;
}

void LayFrame(const std::array<UIRect*, 4>& bars, const LayoutBox& frame, const LayoutBox& picture) {
    const struct {
        float x, y, w, h;
    } places[] = {{frame.x, (frame.y + frame.h / 2 + picture.y + picture.h / 2) / 2, frame.w,
                   frame.h / 2 - picture.h / 2},
                  {frame.x, (frame.y - frame.h / 2 + picture.y - picture.h / 2) / 2, frame.w,
                   frame.h / 2 - picture.h / 2},
                  {(frame.x - frame.w / 2 + picture.x - picture.w / 2) / 2, frame.y,
                   frame.w / 2 - picture.w / 2, picture.h},
                  {(frame.x + frame.w / 2 + picture.x + picture.w / 2) / 2, frame.y,
                   frame.w / 2 - picture.w / 2, picture.h}};
    for (size_t i = 0; i < bars.size(); ++i) {
        if (bars[i] == nullptr) continue;
        bars[i]->PlaceByFraction(places[i].x, places[i].y);
        bars[i]->SetSizeByFraction(places[i].w, places[i].h);
    }
}

}  // namespace

void AssembleSharing(Scene& scene, const SceneOptions& options) {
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
    clip->makingFull = l.Text("clipMakingFull", clip->makingFull.c_str());
    clip->makingSmall = l.Text("clipMakingSmall", clip->makingSmall.c_str());
    clip->notSaved = l.Text("clipNotSaved", clip->notSaved.c_str());
    clip->chosenColour = Palette("green");
    clip->otherColour = Palette("grey");
    // The built-in player has a look, then keeps it, so that play goes on.
    if (options.autoplay) clip->keepAfter = l.data().Get<float>("clipLook", 8.0f);
    // A match in play stands still while the player looks (the pause screen waits under the preview).
    clip->onPreviewShown = [] {
        if (PausePanel* pause = PausePanel::instance; pause != nullptr && !pause->attractMode)
            pause->PauseMatch();
    };
    GameObject& previewRoot = l.Root("ClipPreview");
    Transform& p = previewRoot.transform;
    // No dim layer over the whole screen and no plate under the picture: blended over a 1080x1920
    // window by the software renderer they cost more than the rest of the frame. The preview takes
    // every touch as the screen on top all the same.
    const std::array<UIRect*, 4> frameBars = FrameBars(l, p);
    l.Plate(p, "Plate", "clip.plate", Color::FromHex("#14233CF2"));
    UIImage& clipImage = l.ui().Image(p, "Image", "", {0, 0});
    clipImage.raycastTarget = false;
    clipImage.preserveAspect = true;
    // A full clip fills the picture's box; a small one is shown at its own size in the middle of it,
    // its frame round it at the same width.
    clip->onClipSize = [frameBars, full = l.Box("clip.image"), around = l.Box("clip.frame"),
                        rect = clipImage.gameObject().GetComponent<UIRect>()](bool small) {
        const float share = small ? ClipControl::SMALL_SHARE : 1.0f;
        const LayoutBox picture{full.x, full.y, full.w * share, full.h * share};
        LayFrame(frameBars,
                 {around.x, around.y, picture.w + around.w - full.w, picture.h + around.h - full.h}, picture);
        rect->PlaceByFraction(picture.x, picture.y);
        rect->SetSizeByFraction(picture.w, picture.h);
    };
    clip->onClipSize(false);
    clip->sizeLine = &l.Label(p, "Size", "", "clip.size", 22, Color::White(), false);
    UIButton& full = l.Button(p, "FullButton", l.Text("clipFull", "FULL SIZE"), "clip.full", Palette("green"),
                              [clip] { clip->ChooseSmall(false); });
    UIButton& small = l.Button(p, "SmallButton", l.Text("clipSmall", "SMALL"), "clip.small", Palette("grey"),
                               [clip] { clip->ChooseSmall(true); });
    UIButton& save = l.Button(p, "SaveButton", l.Text("clipSave", "SAVE"), "clip.save", Palette("orange"),
                              [clip] { clip->Save(); });
    UIButton& close = l.Button(p, "CloseButton", l.Text("clipClose", "CLOSE"), "clip.close", Palette("grey"),
                               [clip] { clip->Discard(); });
    clip->fullButton = &full;
    clip->smallButton = &small;
    clip->saveButton = &save;
    clip->preview = &previewRoot;
    clip->previewImage = &clipImage;
    // The back key throws the clip away; by keys the arrows choose, Enter saves while none is ringed.
    previewRoot.AddComponent<ClipPreviewBack>();
    auto* keys = previewRoot.AddComponent<KeyChoice>();
    keys->buttons = {&full.gameObject(), &small.gameObject(), &save.gameObject(), &close.gameObject()};
    keys->mainButton = 2;
    keys->onTop = [clip] { return clip->previewing(); };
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
