/*
 * Drives the gift screen through SetState: 1 drops the box in, 2 opens it and pays, -1 closes the
 * screen. The opening is a coroutine that times the pulse, the open box and the coins; it calls
 * PayGift for the amount and NextGiftIn for the panel with the next countdown. opening_ spans that
 * coroutine, so a second tap cannot restart it. mySequence holds the bounce of the waiting box and
 * mySequence2 the pulse of the opening one; both loop until killed, so each change of stage has to
 * stop the one before it.
 */
#include "store/GiftControl.h"

#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "core/ITutorialHooks.h"
#include "core/Keys.h"
#include "core/MotionSetting.h"
#include "core/Store.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/SaveBatch.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "services/Analytics.h"

GiftControl* GiftControl::instance = nullptr;

namespace {

// Counts the entries at the front of COIN_LIST, 40 to 100, that are drawn by index. The 120, 150
// and 200 behind them are left to the rare rolls in CoinsForRoll, so a change to the list has to
// keep this count in step.
constexpr int SMALL_AMOUNTS = 7;
constexpr float DROP_SECONDS = 1;
constexpr float BOUNCE_UP_SECONDS = 0.5f;
constexpr float BOUNCE_DOWN_SECONDS = 1;
constexpr float BOUNCE_LIFT = 0.15f;  // of the screen width
constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_HALF = 0.1f;
constexpr float SHAKE_SECONDS = 1.2f;
constexpr float OPEN_SECONDS = 1;
constexpr float SHOW_COINS_SECONDS = 2;
constexpr float PANEL_MOVE_SECONDS = 0.5f;
// Only decides whether the toss button is offered. RotateCoin checks TeamPrize::TOSS_COST when it
// takes the coins, so the two have to agree or the button leads to a toss that is refused.
constexpr int COIN_TOSS_COST = 100;

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

void SetX(GameObject* o, float x) {
    if (o != nullptr) o->transform.localPosition.x = x;
}

}  // namespace

// Of 100 rolls one gives 200, three give 150, two give 120 and the other 94 a small amount. For
// example a = 5 gives 120 whatever pick is, while a = 6 with pick = 2 gives 70. A pick outside
// 0..6 falls back to 40 instead of reading past the small amounts.
int GiftControl::CoinsForRoll(int a, int pick) {
    if (a == 0) return 200;
    if (a >= 1 && a <= 3) return 150;
    if (a >= 4 && a <= 5) return 120;
    if (pick < 0 || pick >= SMALL_AMOUNTS) pick = 0;
    return COIN_LIST[pick];
}

void GiftControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
}

void GiftControl::OnDestroy() {
    // A later GiftControl may have taken over the pointer in its Awake, and that one must stay
    // reachable.
    if (instance == this) instance = nullptr;
}

void GiftControl::Update() {
    if (NextGiftText != nullptr && TimeControl::instance != nullptr && screen != nullptr &&
        screen->activeSelf())
        NextGiftText->SetText(TimeControl::instance->NextGift);
}

void GiftControl::ResetPlaces() {
    const Vector2 size = scene().screenSize();
    if (FreeGift != nullptr) FreeGift->transform.localPosition = Vector3{size.x / 2, size.y, 0};
    if (Motm != nullptr) Motm->transform.localPosition = Vector3{size.x / 2, size.y, 0};
    // Wholly off to the right, where they come in from.
    SetX(NextGift, 1.5f * size.x);
    SetX(CoinGift, 1.5f * size.x);
    // The opening pulse can be cut off while the box is at 0.9 of its size, so the next offer
    // needs the full size restored.
    if (FreeGift != nullptr) FreeGift->transform.localScale = Vector3{1, 1, 1};
}

// Showing only switches the root on. Hiding also puts the pieces, the lid and the looping
// sequences back, so that the next offer does not start from a half-played one.
void GiftControl::ToggleActivate(bool em) {
    if (screen != nullptr) screen->SetActive(em);
    if (em) return;
    ResetPlaces();
    mySequence.Kill();
    mySequence2.Kill();
    if (TimeControl::instance != nullptr) TimeControl::instance->CoinParticle(false);
    if (boxPicture != nullptr) boxPicture->picture = closedPicture;
}

void GiftControl::SetState(int n) {
    // The box opens once: a second tap while it opens must not start it again.
    if (n == 2 && opening_) return;
    StopAllCoroutines();
    // A stopped Opening never reaches its own last line, so the flag is cleared here; otherwise
    // state 2 would be refused from then on.
    opening_ = false;
    if (n == -1) {
        ToggleActivate(false);
        return;
    }
    if (screen != nullptr) screen->SetActive(true);
    if (n == 1) Offering();
    if (n == 2) routine_ = StartCoroutine(Opening());
}

void GiftControl::Offering() {
    prefs_.Set(Keys::TapFirstTime, 1);
    ResetPlaces();
    if (CoinText != nullptr) CoinText->SetText("");
    Show(GiftPlayButton, false);
    Show(GiftPlayButton2, false);
    Show(GetGiftButton, false);
    Show(GetGiftButton2, false);
    if (boxPicture != nullptr) boxPicture->picture = closedPicture;
    // Until the box is opened the back key leaves the gift as it came: nothing paid, the clock unchanged.
    if (auto* back = scene().FindComponent<IAndroidBackButton>())
        back->SetCurrentState(IAndroidBackButton::FREE_GIFT);
    Tweens& tweens = scene().tweens();
    const Vector2 size = scene().screenSize();
    const float mid = size.y / 2;
    // With REDUCE MOTION the box and the badge are in their places at once and the box does not bounce.
    const float drop = MotionTime(scene(), DROP_SECONDS);
    if (Motm != nullptr) tweens.LocalMove(Motm->transform, Vector3{size.x / 2, mid + 0.3f * size.y, 0}, drop);
    if (FreeGift == nullptr) return;
    // The get buttons wait for the landing, so the box cannot be opened while it is still falling.
    tweens.LocalMove(FreeGift->transform, Vector3{size.x / 2, mid, 0}, drop)
        .SetTarget(FreeGift)
        .OnComplete([this, size, mid] {
            mySequence.Kill();
            Show(GetGiftButton, true);
            Show(GetGiftButton2, true);
            if (MotionReduced(scene())) return;
            Tweens& t = scene().tweens();
            mySequence = t.NewSequence();
            mySequence.SetTarget(FreeGift);
            // The lift is measured by the screen width, the resting height by the screen height:
            // on a 1000 by 2000 screen the box swings between y = 1000 and y = 1150.
            mySequence.Append(t.LocalMove(
                FreeGift->transform, Vector3{size.x / 2, mid + BOUNCE_LIFT * size.x, 0}, BOUNCE_UP_SECONDS));
            mySequence.Append(
                t.LocalMove(FreeGift->transform, Vector3{size.x / 2, mid, 0}, BOUNCE_DOWN_SECONDS)
                    .SetEase(Ease::OutBounce));
            mySequence.SetLoops(-1);
        });
}

int GiftControl::PayGift() {
    TimeControl* clock = TimeControl::instance;
    EconomyStore* economy = scene().services().economy;
    // Starting the next countdown and paying are one save step: a crash between them can neither pay
    // twice nor lose the gift. A gift that is not due pays nothing (and uses up no first-gift favour).
    const SaveBatch batch(scene().services().prefs);
    // GetGiftButton comes last because a due gift starts the next countdown inside it. With no
    // economy store the test ends earlier, and the gift stays due.
    if (clock == nullptr || economy == nullptr || !clock->GetGiftButton()) return 0;
    Random& random = scene().random();
    const int a = random.Range(0, 100);
    int coins = CoinsForRoll(a, random.Range(0, SMALL_AMOUNTS));
    TutorialHooks(scene()).ManOfTheMatchCoins(coins);
    if (coins < 1 || !economy->Give(Store::GOLD_COIN_ID, coins)) return 0;
    return coins;
}

// Timeline from the tap: pulse until 1.2 s, open lid until 2.2 s, then the payment and the coins,
// and at 4.2 s the box leaves and the next-gift panel comes in. REDUCE MOTION drops the pulse and
// shortens the slides, but the waits stay the same.
Routine GiftControl::Opening() {
    opening_ = true;
    // The back key waits while the box opens and pays.
    if (auto* back = scene().FindComponent<IAndroidBackButton>())
        back->SetCurrentState(IAndroidBackButton::TEMP);
    Show(GetGiftButton, false);
    Show(GetGiftButton2, false);
    // The bounce moves the box and would go on under the pulse, which only scales it.
    mySequence.Kill();
    ISoundControl* sound = scene().FindComponent<ISoundControl>();
    if (sound != nullptr) sound->PlayClip(SoundList::GiftBounce);
    Tweens& tweens = scene().tweens();
    mySequence2.Kill();
    if (FreeGift != nullptr && !MotionReduced(scene())) {
        mySequence2 = tweens.NewSequence();
        mySequence2.SetTarget(FreeGift);
        mySequence2.Append(
            tweens.Scale(FreeGift->transform, Vector3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_HALF));
        mySequence2.Append(tweens.Scale(FreeGift->transform, Vector3{1, 1, 1}, PULSE_HALF));
        mySequence2.SetLoops(-1);
    }
    co_await WaitForSeconds{SHAKE_SECONDS};

    mySequence2.Kill();
    if (FreeGift != nullptr) FreeGift->transform.localScale = Vector3{1, 1, 1};
    if (boxPicture != nullptr) boxPicture->picture = openPicture;
    co_await WaitForSeconds{OPEN_SECONDS};

    if (TimeControl::instance != nullptr) TimeControl::instance->CoinParticle(true);
    if (sound != nullptr) sound->PlayClip(SoundList::WinGift);
    // Payment comes after both waits, so closing the screen in the first 2.2 s stops the coroutine
    // with the gift still unpaid; closing later only cuts the show short.
    lastCoins_ = PayGift();
    if (lastCoins_ > 0) {
        ++giftsOpened_;
        if (CoinText != nullptr) {
            std::string text = "+";
            text += std::to_string(lastCoins_);
            text += " COINS";
            CoinText->SetText(text);
        }
        if (Analytics::instance != nullptr) Analytics::instance->SendEvent(AnalKeys::ManOfTheMatch, -10);
    } else if (CoinText != nullptr) {
        CoinText->SetText("NO GIFT YET");
    }
    const Vector2 size = scene().screenSize();
    // The coins come in beside the open box.
    if (CoinGift != nullptr) {
        tweens
            .LocalMove(CoinGift->transform, Vector3{size.x / 2, CoinGift->transform.localPosition.y, 0},
                       MotionTime(scene(), PANEL_MOVE_SECONDS))
            .SetTarget(CoinGift);
    }
    co_await WaitForSeconds{SHOW_COINS_SECONDS};

    // The panel slides in from the right while the box and the badge leave to the left.
    NextGiftIn();
    for (GameObject* o : {FreeGift, Motm}) {
        if (o != nullptr)
            tweens
                .LocalMove(o->transform, Vector3{-size.x, o->transform.localPosition.y, 0},
                           MotionTime(scene(), PANEL_MOVE_SECONDS))
                .SetTarget(o);
    }
    if (auto* back = scene().FindComponent<IAndroidBackButton>())
        back->SetCurrentState(IAndroidBackButton::FREE_GIFT);
    opening_ = false;
}

void GiftControl::NextGiftIn() {
    // The countdown already restarted when the gift was paid; this only refreshes its captions.
    if (TimeControl::instance != nullptr) TimeControl::instance->GetGiftButton();
    if (NextGift == nullptr) return;
    scene()
        .tweens()
        .LocalMove(NextGift->transform,
                   Vector3{scene().screenSize().x / 2, NextGift->transform.localPosition.y, 0},
                   MotionTime(scene(), PANEL_MOVE_SECONDS))
        .SetTarget(NextGift)
        .OnComplete([this] {
            // The play buttons appear only once the panel has arrived, since Offering hid them.
            Show(GiftPlayButton, true);
            // The prize toss is offered to a player who can pay for it.
            EconomyStore* economy = scene().services().economy;
            // The balance is read here, after the payment, so the gift's own coins count: 60 coins
            // and a gift of 40 make exactly 100, which is enough.
            Show(GiftPlayButton2,
                 economy != nullptr && economy->GetBalance(Store::GOLD_COIN_ID) >= COIN_TOSS_COST);
            if (auto* back = scene().FindComponent<IAndroidBackButton>())
                back->SetCurrentState(IAndroidBackButton::FREE_GIFT);
        });
}
