/*
 * Runs the prize toss screen through SetState: 1 presents two covered prizes, 2 tosses, 3 presents
 * new prizes and tosses by itself, -1 closes. Presenting picks the team and the dive pack, and
 * PayAndAward takes the coins and settles the winner before the coin moves, so the flight only
 * plays out a result already saved. The tweens change angle_ and Update turns it into the coin's
 * height and face on each frame. tossing_ is true from the payment until the result is shown, and
 * in that time only closing is accepted.
 */
#include "store/RotateCoin.h"

#include <algorithm>

#include <cmath>

#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "core/ITeamHandler.h"
#include "core/ITutorialHooks.h"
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
#include "store/TeamPrize.h"
#include "ui/GUIControl.h"

RotateCoin* RotateCoin::instance = nullptr;

namespace {

constexpr float SLIDE_IN = 0.5f;
constexpr float FIRST_SPIN = 1.5f;
constexpr float SECOND_SPIN = 1.5f;
constexpr float LANDING = 0.5f;
// The result comes this long after the toss sequence starts (the sequence itself runs 3.5 s).
constexpr float RESULT_AFTER_START = 4;
constexpr float TO_MIDDLE = 1;
constexpr float AGAIN_WAIT = 1.5f;
constexpr float PRIZE_REST = 0.5f;
constexpr float PRIZE_SPIN = 0.3f;
// The coin's sizes in flight and landed, as parts of its size at rest.
constexpr float COIN_SPIN_SCALE = 4.0f / 3;
// Both factors multiply coinRestScale: with 0.15 the coin grows to 0.2 in flight and lands at 0.1.
constexpr float COIN_LANDED_SCALE = 2.0f / 3;
// The roll runs from 0 to 99, so 0..49 wins the team and 50..99 the dives: even odds.
constexpr int TEAM_WINS_BELOW = 50;
const Vector3 SHADOW_SPIN{0.62f, 0.56f, 1};
const Vector3 SHADOW_LANDED{1.25f, 1.12f, 1};

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

void SetPicture(GameObject* o, const std::string& name) {
    if (o == nullptr) return;
    if (auto* image = o->GetComponent<UIImage>()) image->picture = name;
}

}  // namespace

// DIVE2 shares the default branch with values outside the enum, so a stray value counts as 2
// dives. DiveName falls back the same way, which keeps the text and the amount in step.
int RotateCoin::DiveCount(RetardedDiveID d) {
    switch (d) {
        case RetardedDiveID::DIVE3:
            return 3;
        case RetardedDiveID::DIVE5:
            return 5;
        default:
            return 2;
    }
}

std::string RotateCoin::DiveName(RetardedDiveID d) {
    switch (d) {
        case RetardedDiveID::DIVE3:
            return "3 DIVES";
        case RetardedDiveID::DIVE5:
            return "5 DIVES";
        default:
            return "2 DIVE";
    }
}

// The number in the picture's name is the count of dives, not the enum value: DIVE5 has value 2
// and gives "storeDive_x5".
std::string RotateCoin::DivePicture(RetardedDiveID d) {
    std::string name = "storeDive_x";
    name += std::to_string(DiveCount(d));
    return name;
}

void RotateCoin::Awake() {
    instance = this;
}

void RotateCoin::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The result may refer to the argument itself. When that is a temporary, as in
// ChooseCurrentPrizes, the result has to be copied or used within the same statement.
const std::string& RotateCoin::Full(const std::string& name) const {
    const std::string* full = GUIControl::FindStorePicture(name);
    return full != nullptr ? *full : name;
}

void RotateCoin::Update() {
    if (Head == nullptr) return;
    // The coin turns about its horizontal axis: it shows its height by the angle's cosine and the
    // face that is towards the player.
    const float c = std::cos(angle_ * 3.14159265f / 180.0f);
    const float s = Head->transform.localScale.x;
    // Height follows from the width, so a scale tween on the coin really sets only x, and y is
    // written anew here. At 60 degrees the coin is half as high as wide; at 90 the floor of 0.05
    // keeps a thin edge visible.
    Head->transform.localScale.y = s * std::max(0.05f, std::fabs(c));
    SetPicture(Head, Full(c >= 0 ? headsPicture : tailsPicture));
}

// Head is not in this list: Presenting shows the coin and the end of a toss hides it.
void RotateCoin::ToggleActivate(bool em) {
    for (GameObject* o : {HeadH, TailT, TossButton, PlayButton, Prize1, Prize2, Shadow, CoinButton,
                          ShareButton, Txt1, Txt2, BackButton})
        Show(o, em);
    if (TimeControl::instance != nullptr) TimeControl::instance->ParticleToggle(em);
}

void RotateCoin::SetState(int n) {
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
    // A toss under way has paid already: only its own end moves the screen on.
    if (tossing_ && n != -1) return;
    Show(screen, true);
    // Each state starts from an empty screen and then shows just its own pieces, so nothing is
    // left over from the state before.
    ToggleActivate(false);
    StopAllCoroutines();
    seq2.Kill();
    mainSeq.Kill();
    // Closing in mid-toss stops the coroutine before it can clear the flag. Left set, it would
    // block each later state but -1.
    tossing_ = false;
    switch (n) {
        case 1:
            Presenting();
            break;
        case 2:
            StartCoroutine(Tossing());
            break;
        case 3:
            StartCoroutine(TossingAgain());
            break;
        case -1:
            Show(screen, false);
            break;
        default:
            break;
    }
}

// Draws both prizes for the offer, before any payment. The toss later decides only between these
// two, and sp1 and sp2 keep their pictures until the result uncovers the winner.
void RotateCoin::ChooseCurrentPrizes() {
    Random& random = scene().random();
    currentTeam = TeamPrize::Choose(random);
    const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
    sp1 = Full(teams != nullptr ? teams->GetTeamStoreName(currentTeam) : "");
    // The range has to match the enum's values 0..2, since the cast does not check them.
    currentDive = static_cast<RetardedDiveID>(random.Range(0, 3));
    sp2 = Full(DivePicture(currentDive));
}

void RotateCoin::Presenting() {
    resultShown_ = false;
    ChooseCurrentPrizes();
    // The prizes go back under their covers, because an earlier result replaced the winner's
    // picture.
    SetPicture(Prize1, Full(sprite1));
    SetPicture(Prize2, Full(sprite2));
    // The offer shows its way back beside the toss, as the result does.
    for (GameObject* o : {Shadow, TossButton, BackButton, Prize1, Prize2, HeadH, TailT}) Show(o, true);
    angle_ = 0;
    if (IDText != nullptr) IDText->SetText("");
    if (TryOrNew != nullptr) TryOrNew->SetText("");
    const Vector2 size = scene().screenSize();
    if (Head != nullptr) {
        Show(Head, true);
        Head->transform.localPosition = Vector3{size.x / 2, coinRestY * size.y, 0};
        Head->transform.localScale = Vector3{coinRestScale, coinRestScale, 1};
    }
    if (Shadow != nullptr) Shadow->transform.localPosition = Vector3{size.x / 2, shadowFromY * size.y, 0};
    for (GameObject* p : {Prize1, Prize2}) {
        if (p != nullptr) p->transform.localScale = Vector3{PRIZE_REST, PRIZE_REST, 1};
    }
    if (Prize1 != nullptr) Prize1->transform.localPosition = Vector3{-2 * size.x, prizeY * size.y, 0};
    // Both prizes have the same way to go: on a screen 1000 wide they start at -2000 and 3000 and
    // stop at 150 and 850, so they arrive together.
    if (Prize2 != nullptr) Prize2->transform.localPosition = Vector3{3 * size.x, prizeY * size.y, 0};

    Tweens& tweens = scene().tweens();
    // With REDUCE MOTION the offer is in its places at once.
    const float slideIn = MotionTime(scene(), SLIDE_IN);
    mainSeq = tweens.NewSequence();
    mainSeq.SetTarget(&gameObject());
    // Changes x only; height and depth stay as they were, which is why the prizes get their height
    // beforehand.
    auto moveX = [&](GameObject* o, float x) {
        if (o == nullptr) return;
        const Vector3 at = o->transform.localPosition;
        mainSeq.Join(tweens.LocalMove(o->transform, Vector3{x * size.x, at.y, at.z}, slideIn));
    };
    moveX(Prize1, 0.15f);
    moveX(HeadH, 0.15f);
    moveX(Prize2, 0.85f);
    moveX(TailT, 0.85f);
    if (Head != nullptr)
        mainSeq.Join(tweens.LocalMove(Head->transform, Vector3{size.x / 2, coinUpY * size.y, 0}, slideIn));
    if (Shadow != nullptr)
        mainSeq.Join(
            tweens.LocalMove(Shadow->transform, Vector3{size.x / 2, shadowRestY * size.y, 0}, slideIn));
    if (TossButton != nullptr) {
        const Vector3 at = TossButton->transform.localPosition;
        mainSeq.Join(
            tweens.LocalMove(TossButton->transform, Vector3{at.x, tossButtonY * size.y, at.z}, slideIn));
    }
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::COIN_TOSS);
}

bool RotateCoin::PayAndAward() {
    EconomyStore* economy = scene().services().economy;
    const int coins = TeamPrize::Coins(scene());
    if (economy == nullptr || coins < TeamPrize::TOSS_COST) return false;
    // The coins, the prize and the first-toss favour are one save step: a crash leaves all or none.
    const SaveBatch batch(scene().services().prefs);
    // Taking the coins comes before the roll and the award. If it fails, no prize has been given
    // and no first-toss favour used up.
    if (!economy->Take(Store::GOLD_COIN_ID, TeamPrize::TOSS_COST)) return false;
    int num = scene().random().Range(0, 100);
    TutorialHooks(scene()).WinningTeam(num);
    // The roll is judged only after the tutorial hook has had it, so a favour for the first toss
    // counts here too.
    wonTeam_ = num < TEAM_WINS_BELOW;
    Award();
    ++tossesPaid_;
    return true;
}

// Relies on the save step opened by PayAndAward, and has to be called while that is still open.
void RotateCoin::Award() {
    if (wonTeam_) {
        const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
        wonNew_ = TeamPrize::Award(scene(), currentTeam,
                                   teams != nullptr ? teams->GetTeamStoreName(currentTeam) : "");
        return;
    }
    // Dives add to a stock, so they always count as new. For a team the answer comes from
    // TeamPrize::Award and later picks the "NEW ITEM" or "TRY AGAIN?" text.
    wonNew_ = true;
    if (EconomyStore* economy = scene().services().economy)
        economy->Give(Store::DIVE_ID, DiveCount(currentDive));
}

Routine RotateCoin::Tossing() {
    if (!PayAndAward()) {
        // Back to the offer, nothing taken, with what is missing.
        Presenting();
        // Presenting clears this text, so the message has to be set after it. tossing_ is still
        // false here, which leaves the offer free to be used again.
        if (TryOrNew != nullptr) TryOrNew->SetText(TeamPrize::CoinsToGo(TeamPrize::Coins(scene())));
        Show(Txt1, true);
        co_return;
    }
    tossing_ = true;
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::TEMP);
    // The counter bar shows the coins the toss took (and the dives it gave, on the result).
    if (GUIControl::instance != nullptr) GUIControl::instance->SwitchCD(2);
    for (GameObject* o : {Prize1, Prize2, HeadH, TailT, Shadow}) Show(o, true);
    // While the coin is in the air the back key waits, and so does its button.
    for (GameObject* o : {TossButton, BackButton, Txt1}) Show(o, false);
    // The offer's slide may still be running, and it moves the same prizes and shadow as the toss.
    mainSeq.Kill();
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::CoinToss);

    Tweens& tweens = scene().tweens();
    const Vector2 size = scene().screenSize();
    // With REDUCE MOTION the coin lies on its face at once and the prize stands in the middle at once;
    // the waits are the same, so the result comes at the same moment.
    const float firstSpin = MotionTime(scene(), FIRST_SPIN);
    const float secondSpin = MotionTime(scene(), SECOND_SPIN);
    const float landing = MotionTime(scene(), LANDING);
    auto turn = [this, &tweens](float to, float seconds) {
        return tweens.Float([this] { return angle_; }, [this](float a) { angle_ = a; }, to, seconds);
    };
    // Join ties these to the turn appended last, so each call has to follow the turn it belongs
    // to.
    auto scaleAll = [&](float prize, float seconds, Ease ease) {
        for (GameObject* p : {Prize1, Prize2}) {
            if (p != nullptr)
                seq2.Join(tweens.Scale(p->transform, Vector3{prize, prize, 1}, seconds).SetEase(ease));
        }
    };
    seq2 = tweens.NewSequence();
    seq2.SetTarget(&gameObject());
    // Almost three full turns forward, from 0 to 1079 degrees. The next step turns back by one, to
    // 719, while the sizes hold.
    seq2.Append(turn(1079, firstSpin));
    if (Shadow != nullptr) {
        seq2.Join(tweens.Scale(Shadow->transform, SHADOW_SPIN, firstSpin));
        seq2.Join(tweens.LocalMove(Shadow->transform, Vector3{size.x / 2, shadowUpY * size.y, 0}, firstSpin));
    }
    scaleAll(PRIZE_SPIN, firstSpin, Ease::Linear);
    if (Head != nullptr)
        seq2.Join(tweens.Scale(Head->transform,
                               Vector3{COIN_SPIN_SCALE * coinRestScale, COIN_SPIN_SCALE * coinRestScale, 1},
                               firstSpin));
    seq2.Append(turn(719, secondSpin));
    // The last angle decides the face that lies up. 1079 is one degree short of three turns,
    // cosine near 1, and shows heads for the team; 899 is one degree short of two and a half,
    // cosine near -1, and shows tails for the dives.
    seq2.Append(turn(wonTeam_ ? 1079 : 899, landing));
    if (Head != nullptr)
        seq2.Join(tweens.Scale(
            Head->transform, Vector3{COIN_LANDED_SCALE * coinRestScale, COIN_LANDED_SCALE * coinRestScale, 1},
            landing));
    if (Shadow != nullptr) {
        seq2.Join(tweens.Scale(Shadow->transform, SHADOW_LANDED, landing));
        seq2.Join(tweens.LocalMove(Shadow->transform, Vector3{size.x / 2, shadowRestY * size.y, 0}, landing));
    }
    scaleAll(PRIZE_REST, landing, Ease::OutBounce);

    // The three steps add up to 3.5 s, so the 4 s wins and the landed coin rests for half a
    // second. Longer steps would stretch the wait instead of being cut off.
    co_await WaitForSeconds{std::max(FIRST_SPIN + SECOND_SPIN + LANDING, RESULT_AFTER_START)};

    for (GameObject* o : {Shadow, HeadH, TailT, Head}) Show(o, false);
    GameObject* winner = wonTeam_ ? Prize1 : Prize2;
    Show(wonTeam_ ? Prize2 : Prize1, false);
    // The cover comes off before the winner flies, so the real prize is seen moving to the middle.
    SetPicture(winner, wonTeam_ ? sp1 : sp2);
    if (TimeControl::instance != nullptr) TimeControl::instance->ParticleToggle(true);
    if (Analytics::instance != nullptr) Analytics::instance->SendEvent(AnalKeys::CoinTossed, -10);
    if (winner != nullptr) {
        tweens
            .LocalMove(winner->transform, Vector3{size.x / 2, prizeY * size.y, 0},
                       MotionTime(scene(), TO_MIDDLE))
            .SetEase(Ease::OutQuad)
            .SetTarget(winner);
    }
    co_await WaitForSeconds{TO_MIDDLE};

    const ITeamHandler* teams = scene().FindComponent<ITeamHandler>();
    if (TryOrNew != nullptr) TryOrNew->SetText(wonNew_ ? "NEW ITEM" : "TRY AGAIN?");
    if (IDText != nullptr)
        IDText->SetText(wonTeam_ ? (teams != nullptr ? teams->GetTeamName(currentTeam) : "")
                                 : DiveName(currentDive));
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::NotOut);
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::COIN_TOSS);
    for (GameObject* o : {PlayButton, ShareButton, BackButton, Txt1, Txt2}) Show(o, true);
    // Means 100 or more: the balance is read after the payment, so another toss is offered only if
    // it can be paid.
    Show(CoinButton, TeamPrize::Coins(scene()) > TeamPrize::TOSS_COST - 1);
    if (GUIControl::instance != nullptr) GUIControl::instance->SwitchCD(2);
    // Cleared last, once the texts and buttons are in place; from here SetState takes a new offer
    // or toss again.
    tossing_ = false;
    resultShown_ = true;
}

// Goes by way of Presenting because the last result hid the coin and moved and uncovered the
// winner. Nothing is paid during the 1.5 s wait, so leaving or another state then costs no coins.
Routine RotateCoin::TossingAgain() {
    Presenting();
    // With the button gone the player cannot start a second toss beside the one about to begin.
    Show(TossButton, false);
    co_await WaitForSeconds{AGAIN_WAIT};
    StartCoroutine(Tossing());
}
