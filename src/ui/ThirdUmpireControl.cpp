/*
 * Stages an umpire's decision with banners, sounds and a small replay, then passes the result to
 * the game. SetState is the way in: it stops what is running, hides the parts and starts one
 * coroutine. A pending decision ends in ShowOut or ShowNotOut when the banner's pulse completes,
 * and ShowOut either offers a review or goes to game over. Accepting the offer, by coins or by
 * video, leads through StartReview to state 3, which shows not out and returns to the game.
 */
#include "ui/ThirdUmpireControl.h"

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "core/Keys.h"
#include "core/Store.h"
#include "levels/LevelGenerator.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

ThirdUmpireControl* ThirdUmpireControl::instance = nullptr;

namespace {

// The pending and review banners pulse between these scales, half a second each way, three times.
constexpr float BANNER_SCALE = 0.2f;
constexpr float BANNER_PULSE_SCALE = 0.22f;
constexpr float PULSE_HALF = 0.5f;
// Three pulses of 0.5 + 0.5 seconds take 3 seconds. The pending verdict waits for them, so
// changing either number moves the verdict too.
constexpr int PULSES = 3;
constexpr float GROW_TIME = 1.0f;
constexpr float ANIM_FADE_OUT = 0.1f;
constexpr float ANIM_SHOW_AT = 0.5f;
constexpr float ANIM_FADE_IN = 0.5f;
constexpr float REPLAY_AT = 1.3f;
constexpr float REPLAY_TIME = 1.0f;
constexpr float OFFER_DELAY = 2.5f;
// This and the next time both count from the start of the review, so the coroutine's second wait
// is their difference, 1 second.
constexpr float REVIEW_DECISION_AT = 3.0f;
constexpr float REVIEW_BACK_TO_GAME_AT = 4.0f;

// The replay, in fractions of the screen: where the bat, ball and shadow start and end.
constexpr float BAT_START_Y = 0.45f;
constexpr float BAT_NOT_OUT_Y = 0.525f;
constexpr float BAT_OUT_Y = 0.512f;
constexpr Vector2 BALL_START{0.7f, 0.5f};
constexpr Vector2 SHADOW_START{0.7f, 0.48f};
constexpr Vector2 BALL_END{0.52f, 0.58f};
constexpr Vector2 SHADOW_END{0.52f, 0.55f};

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

void SetPicture(GameObject* o, const std::string& picture) {
    if (o == nullptr) return;
    if (auto* image = o->GetComponent<UIImage>()) image->picture = picture;
}

}  // namespace

void ThirdUmpireControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    FindCollaborators();
}

void ThirdUmpireControl::OnDestroy() {
    // Cleared only while it still points here, so an instance whose Awake ran later keeps its
    // place.
    if (instance == this) instance = nullptr;
}

// Looks up only what is still null, so calling it again is cheap and picks up components that were
// not there at Awake.
void ThirdUmpireControl::FindCollaborators() {
    if (gst_ == nullptr) gst_ = scene().FindComponent<GST>();
    if (levels_ == nullptr) levels_ = scene().FindComponent<LevelGenerator>();
    if (sound_ == nullptr) sound_ = scene().FindComponent<ISoundControl>();
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
}

void ThirdUmpireControl::PlayClip(SoundList clip) const {
    if (sound_ != nullptr) sound_->PlayClip(clip);
}

void ThirdUmpireControl::SetBackState(int state) const {
    if (back_ != nullptr) back_->SetCurrentState(state);
}

int ThirdUmpireControl::CoinBalance() const {
    const EconomyStore* economy = scene().services().economy;
    return economy != nullptr ? economy->GetBalance(Store::GOLD_COIN_ID) : 0;
}

// Tests the whole hierarchy, so a panel left on under a hidden parent does not count as an offer.
bool ThirdUmpireControl::OfferShown() const {
    return ThirdUmpireDRS != nullptr && ThirdUmpireDRS->activeInHierarchy();
}

void ThirdUmpireControl::HideParts() {
    for (GameObject* o :
         {ThirdUmpire, DecisionPending, Review, Out, NotOut, ThirdUmpireAnim, ThirdUmpireDRS}) {
        // Stops tweens that no field holds, such as the growth started by GrowFromNothing, which
        // is tied to its object by SetTarget.
        if (o != nullptr) scene().tweens().KillTarget(o);
        Show(o, false);
    }
    if (backdrop != nullptr) backdrop->gameObject().SetActive(false);
}

void ThirdUmpireControl::SetState(int n) {
    FindCollaborators();
    // Coroutines and sequences stop before the parts are hidden; otherwise an earlier decision, or
    // an offer still waiting, could show its parts over the new state.
    StopAllCoroutines();
    seq.Kill();
    seq1.Kill();
    Show(display, true);
    HideParts();
    switch (n) {
        case 1:
            StartCoroutine(ShowDescisionPending(false));
            break;
        case 2:
            StartCoroutine(ShowDescisionPending(true));
            break;
        case 3:
            StartCoroutine(DecisionReview());
            break;
        case -1:
            Show(display, false);
            break;
        // Any other number, 0 included, leaves the display on with its parts hidden.
        default:
            break;
    }
}

void ThirdUmpireControl::Pulse(GameObject* banner) {
    seq.Kill();
    if (banner == nullptr) return;
    Tweens& tweens = scene().tweens();
    Transform& t = banner->transform;
    t.localScale = Vector3{BANNER_SCALE, BANNER_SCALE, 1};
    seq = tweens.NewSequence();
    seq.Append(tweens.Scale(t, Vector3{BANNER_PULSE_SCALE, BANNER_PULSE_SCALE, 1}, PULSE_HALF))
        .Append(tweens.Scale(t, Vector3{BANNER_SCALE, BANNER_SCALE, 1}, PULSE_HALF));
    seq.SetLoops(PULSES).SetTarget(banner);
}

// Starts from zero each time, so a repeat showing does not begin at the size the last one reached.
// restScale is where it lands: 1 for the umpire, BANNER_SCALE for the verdicts.
void ThirdUmpireControl::GrowFromNothing(GameObject* o, float restScale) {
    if (o == nullptr) return;
    o->SetActive(true);
    Transform& t = o->transform;
    t.localScale = Vector3{0, 0, 1};
    scene()
        .tweens()
        .Scale(t, Vector3{restScale, restScale, 1}, GROW_TIME)
        .SetEase(Ease::OutBounce)
        .SetTarget(o);
}

void ThirdUmpireControl::ShowBackdrop(Color c) {
    if (backdrop == nullptr) return;
    backdrop->color = c;
    backdrop->gameObject().SetActive(true);
}

// The flag picks the verdict: true ends in not out, false in out. Counted from the start, the
// replay fades in at 0.5 seconds, its pieces move from 1.3 to 2.3, and the verdict comes at 3.
Routine ThirdUmpireControl::ShowDescisionPending(bool em) {
    const Vector2 screen = scene().screenSize();
    Tweens& tweens = scene().tweens();
    seq.Kill();
    seq1.Kill();
    if (ThirdUmpireAnim != nullptr) {
        if (auto* rect = ThirdUmpireAnim->GetComponent<UIRect>())
            UIFade::Group(tweens, *rect, 0, ANIM_FADE_OUT);
    }
    if (backdrop != nullptr) backdrop->gameObject().SetActive(false);
    if (Bat != nullptr) Bat->transform.localPosition.y = BAT_START_Y * screen.y;
    if (Bowl != nullptr)
        Bowl->transform.localPosition = Vector3{BALL_START.x * screen.x, BALL_START.y * screen.y, 0};
    if (BowlShadow != nullptr)
        BowlShadow->transform.localPosition =
            Vector3{SHADOW_START.x * screen.x, SHADOW_START.y * screen.y, 0};
    SetPicture(Stump, NormalStump);
    Show(DecisionPending, true);
    GrowFromNothing(ThirdUmpire, 1);
    PlayClip(SoundList::ThirdUmpireTickTock);
    if (backdrop != nullptr) backdrop->color = PENDING_RED;
    Pulse(DecisionPending);
    // Attached after Pulse because Pulse replaces seq; set earlier, the callback would be lost
    // with the old sequence.
    seq.OnComplete([this, em] {
        if (em) {
            ShowNotOut();
        } else {
            ShowOut();
        }
    });

    co_await WaitForSeconds{ANIM_SHOW_AT};
    if (ThirdUmpireAnim != nullptr) {
        ThirdUmpireAnim->SetActive(true);
        if (auto* rect = ThirdUmpireAnim->GetComponent<UIRect>()) {
            rect->opacity = 0;
            UIFade::Group(tweens, *rect, 1, ANIM_FADE_IN);
        }
    }

    // Waits add up, so only the remaining 1.3 - 0.5 = 0.8 seconds are waited here.
    co_await WaitForSeconds{REPLAY_AT - ANIM_SHOW_AT};
    seq1 = tweens.NewSequence();
    if (Bat != nullptr) {
        Vector3 to = Bat->transform.localPosition;
        // On a screen 1000 high the bat goes from 450 to 525 for not out, or to 512 for out.
        to.y = (em ? BAT_NOT_OUT_Y : BAT_OUT_Y) * screen.y;
        seq1.Join(tweens.LocalMove(Bat->transform, to, REPLAY_TIME));
    }
    if (Bowl != nullptr)
        seq1.Join(tweens.LocalMove(Bowl->transform, Vector3{BALL_END.x * screen.x, BALL_END.y * screen.y, 0},
                                   REPLAY_TIME));
    if (BowlShadow != nullptr)
        seq1.Join(tweens.LocalMove(BowlShadow->transform,
                                   Vector3{SHADOW_END.x * screen.x, SHADOW_END.y * screen.y, 0},
                                   REPLAY_TIME));
    // Appended where the moves are joined, so the stumps break once the moves have ended,
    // whichever verdict follows.
    seq1.AppendCallback([this] {
        PlayClip(SoundList::StumpsBreak);
        SetPicture(Stump, brokenStump);
    });
}

void ThirdUmpireControl::ShowNotOut() {
    for (GameObject* o : {ThirdUmpire, ThirdUmpireAnim, DecisionPending}) Show(o, false);
    PlayClip(SoundList::NotOut);
    ShowBackdrop(NOT_OUT_GREEN);
    GrowFromNothing(NotOut, BANNER_SCALE);
}

void ThirdUmpireControl::ShowOut() {
    PlayClip(SoundList::Out);
    for (GameObject* o : {ThirdUmpire, ThirdUmpireAnim, DecisionPending}) Show(o, false);
    ShowBackdrop(PENDING_RED);
    GrowFromNothing(Out, BANNER_SCALE);
    // With DrsCount and drsDecision at 1 and drsOneTime at 0, an out sets drsOneTime to 1 and
    // leads to the offer. If another out follows with drsOneTime still 1, it goes to game over,
    // and both drsOneTime and drsDecision return to 0.
    if (prefs_.Get(Keys::DrsCount) == 1 && prefs_.Get(Keys::drsDecision) == 1 &&
        prefs_.Get(Keys::drsOneTime) == 0) {
        prefs_.Set(Keys::drsOneTime, 1);
        StartCoroutine(OfferAfterOut());
        return;
    }
    if (gst_ != nullptr) gst_->GoToGameOver();
    prefs_.Set(Keys::drsOneTime, 0);
    prefs_.Set(Keys::drsDecision, 0);
}

Routine ThirdUmpireControl::OfferAfterOut() {
    // Long enough for the Out banner to finish its 1-second growth before the panel appears.
    co_await WaitForSeconds{OFFER_DELAY};
    DrsPanelActive();
}

void ThirdUmpireControl::DrsPanelActive() {
    Show(ThirdUmpireDRS, true);
}

void ThirdUmpireControl::DRSCoinButton() {
    // Only a review on offer can be bought, and only with coins the player really has: a refused
    // payment leaves the panel up for another choice.
    if (!OfferShown()) return;
    EconomyStore* economy = scene().services().economy;
    // Take is the last test, so coins are asked for only when an offer is up and the economy
    // service exists.
    if (economy == nullptr || !economy->Take(Store::GOLD_COIN_ID, REVIEW_COINS)) return;
    StartReview();
}

void ThirdUmpireControl::DRSViewAdButton() {
    // A video reward that arrives when no offer is up pays for nothing.
    if (!OfferShown()) return;
    StartReview();
}

void ThirdUmpireControl::StartReview() {
    FindCollaborators();
    bool showThird = true;
    if (levels_ != nullptr) levels_->redrawOver(showThird);
    // Hiding the panel makes OfferShown false, so a second press or a late reward stops at its
    // guard.
    Show(ThirdUmpireDRS, false);
    // The review is paid for: the back key must not turn it into a refusal while it runs.
    SetBackState(IAndroidBackButton::TEMP);
    SetState(3);
}

Routine ThirdUmpireControl::DecisionReview() {
    Show(Out, false);
    Show(Review, true);
    PlayClip(SoundList::ThirdUmpireTickTock);
    // No completion callback is attached here: the coroutine's own wait times the verdict, unlike
    // in the pending decision.
    Pulse(Review);

    co_await WaitForSeconds{REVIEW_DECISION_AT};
    Show(Review, false);
    PlayClip(SoundList::NotOut);
    ShowBackdrop(NOT_OUT_GREEN);
    GrowFromNothing(NotOut, BANNER_SCALE);

    co_await WaitForSeconds{REVIEW_BACK_TO_GAME_AT - REVIEW_DECISION_AT};
    if (gst_ != nullptr) gst_->GoBackToGame();
}
