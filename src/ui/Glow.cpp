#include "ui/Glow.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "ui/GlowShape.h"

namespace {

constexpr float FLASH_TIME = 0.4f;
constexpr float FLASH_SCALE = 1.5f;

GameObject* FindGlow(const Component& owner, const char* name) {
    // The owner's own descendants come first; the scene-wide search is the fallback.
    if (GameObject* o = owner.gameObject().FindDescendant(name)) return o;
    return owner.scene().Find(name);
}

}  // namespace

void Glow::FindGlows() {
    if (g1 == nullptr) g1 = FindGlow(*this, "Crease1Glow");
    if (g2 == nullptr) g2 = FindGlow(*this, "Crease2Glow");
    if (rend1 == nullptr && g1 != nullptr) rend1 = g1->GetComponent<SpriteRenderer>();
    if (rend2 == nullptr && g2 != nullptr) rend2 = g2->GetComponent<SpriteRenderer>();
}

void Glow::Start() {
    FindGlows();
    // The resting scale must be taken before FadeOut starts to swell the object, as FadeOut's
    // completion restores it.
    if (g1 != nullptr) oldScale = g1->transform.localScale;
    FadeOut();
}

Tween Glow::FadeAlpha(SpriteRenderer* rend, float to, float duration) {
    if (rend == nullptr) return {};
    return scene()
        .tweens()
        .Float([rend] { return rend->color.a; }, [rend](float a) { rend->color.a = a; }, to, duration)
        .SetTarget(&rend->gameObject());
}

void Glow::KillFades() {
    t1.Kill();
    t2.Kill();
}

void Glow::StartGlow(float r, float g, float b, float fadeTime) {
    if (!canGlow) return;
    FindGlows();
    // The shape tells the meaning as the colour does, for players who do not see the colours apart.
    const char* picture = GlowPicture(GlowShapeFor(r, g, b));
    for (SpriteRenderer* rend : {rend1, rend2}) {
        if (rend == nullptr) continue;
        rend->color = {r, g, b, startOpacity};
        if (rend->sprite != picture) rend->sprite = picture;
    }
    KillFades();
    const float time = fadeTime <= -1 ? fadeOutTime : fadeTime;
    if (time <= 0) return;
    // The colour holds its strength while it means something (the perfect-run window is open for as
    // long as the green lasts; the red of a short run is read as red, not as a brown stain on the
    // pitch) and goes in the last quarter of its time.
    t1 = FadeAlpha(rend1, 0, time).SetEase(Ease::InExpo);
    t2 = FadeAlpha(rend2, 0, time).SetEase(Ease::InExpo);
}

void Glow::FadeOut() {
    FindGlows();
    KillFades();
    Scene& s = scene();
    Tween* fades[2] = {&t1, &t2};
    GameObject* glows[2] = {g1, g2};
    SpriteRenderer* rends[2] = {rend1, rend2};
    for (int i = 0; i < 2; ++i) {
        if (glows[i] == nullptr) continue;
        Sequence seq = s.tweens().NewSequence();
        seq.SetTarget(glows[i]);
        seq.Append(s.tweens()
                       .Scale(glows[i]->transform, glows[i]->transform.localScale * FLASH_SCALE, FLASH_TIME)
                       .SetEase(Ease::OutExpo));
        seq.Join(FadeAlpha(rends[i], 0, FLASH_TIME).SetEase(Ease::OutExpo));
        // Both sequences last 0.4 seconds, so the second one's completion resets the pair: scale
        // back to oldScale, colour to fully transparent.
        if (i == 1) {
            seq.OnComplete([this] {
                for (GameObject* o : {g1, g2}) {
                    if (o != nullptr) o->transform.localScale = oldScale;
                }
                for (SpriteRenderer* rend : {rend1, rend2}) {
                    if (rend != nullptr) rend->color = {0, 0, 0, 0};
                }
            });
        }
        *fades[i] = seq;
    }
}
