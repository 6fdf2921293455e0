/*
 * Runs one call-out each time its object is enabled: it picks a picture, plays the clip, starts
 * the flash, then builds either a still wait or a drop, wobble and exit. Both sequences end by
 * deactivating the object. The flash runs on a tween of its own and hides its own object.
 */
#include "ui/SixVortle.h"

#include "core/ISoundControl.h"
#include "core/MotionSetting.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIImage.h"

void SixVortle::OnEnable() {
    Scene& s = scene();
    if (auto* image = gameObject().GetComponent<UIImage>()) {
        const int pick = s.random().Range(0, static_cast<int>(sprites.size()));
        image->picture = sprites[static_cast<size_t>(pick)];
    }
    if (auto* sound = s.FindComponent<ISoundControl>()) sound->PlayClip(SoundList::SixVortle);
    Flash();

    Transform& t = transform();
    const float h = s.screenSize().y;
    seq_.Kill();
    // Tilt and position are reset because OnDisable kills the sequence wherever it stands, perhaps
    // mid-wobble.
    t.localEulerAngles = {};
    t.localPosition = {t.localPosition.x, 1.3f * h, t.localPosition.z};
    const auto to = [&t](float y) { return Vector3{t.localPosition.x, y, t.localPosition.z}; };
    Tweens& tw = s.tweens();
    if (MotionReduced(s)) {
        // Still: he stands in his place for as long as he would have been seen, then goes.
        t.localPosition = to(DROP_TO * h);
        seq_ = tw.NewSequence();
        seq_.SetTarget(&gameObject());
        // SHOW_TIME is 1 + 4 * 2 * 0.3 + 0.1 + 1 = 4.5 seconds; less the 1-second exit, he stands
        // for 3.5.
        seq_.AppendInterval(SHOW_TIME - LEAVE_TIME);
        seq_.OnComplete([this] { gameObject().SetActive(false); });
        return;
    }
    Sequence wobble = tw.NewSequence();
    wobble.Append(tw.LocalRotate(t, {0, 0, WOBBLE_ANGLE}, WOBBLE_TIME));
    wobble.Append(tw.LocalRotate(t, {0, 0, -WOBBLE_ANGLE}, WOBBLE_TIME));
    // One loop is a swing each way, 0.6 seconds, so four take 2.4.
    wobble.SetLoops(WOBBLES);
    seq_ = tw.NewSequence();
    seq_.SetTarget(&gameObject());
    seq_.Append(tw.LocalMove(t, to(DROP_TO * h), DROP_TIME).SetEase(Ease::OutBounce));
    seq_.Append(wobble);
    seq_.Append(tw.LocalRotate(t, {0, 0, 0}, SETTLE_TIME));
    seq_.Append(tw.LocalMove(t, to(-h), LEAVE_TIME));
    seq_.OnComplete([this] { gameObject().SetActive(false); });
}

void SixVortle::OnDisable() {
    seq_.Kill();
}

void SixVortle::Flash() {
    UIImage* image = flash != nullptr ? flash->GetComponent<UIImage>() : nullptr;
    if (image == nullptr || MotionReduced(scene())) return;
    flashFade_.Kill();
    flash->SetActive(true);
    image->opacity = FLASH_OPACITY;
    GameObject* shown = flash;
    flashFade_ = UIFade::Image(scene().tweens(), *image, 0, FLASH_TIME).OnComplete([shown] {
        shown->SetActive(false);
    });
}
