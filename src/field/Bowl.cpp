/*
 * Runs one ball from release to verdict. A ball starts in bowl, which picks a fielder and landing
 * spot, fits the flight time to the run target and arms both batsmen; it ends in wicketHit or
 * ballHitCamera, and resetBatsmen then makes the next ball possible. The willBowl flag keeps
 * deliveries from overlapping. OverThrow sends the ball out again, reusing the last landing spot
 * and the same timing rule.
 */
#include "field/Bowl.h"

#include <cmath>
#include <vector>

#include "core/IAdverts.h"
#include "core/IBatsman.h"
#include "core/ICamera.h"
#include "core/ITutorialHooks.h"
#include "core/Keys.h"
#include "core/OverCounts.h"
#include "core/Prefs.h"
#include "core/Store.h"
#include "field/BallControl.h"
#include "field/IFielder.h"
#include "field/PlaceFielders.h"
#include "field/Tagged.h"
#include "field/UmpireAnim.h"
#include "levels/ICoinSpawner.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/KeyValueStore.h"

Bowl* Bowl::instance = nullptr;

namespace {

// Bounds of a narrow z band, both exclusive, where a run-out is too close to call and goes to the
// third umpire.
constexpr float RED_LOW = -1.6f;
constexpr float RED_HIGH = -1.4f;
// The delivery: 1.5 s from release to the striker, with exactly two bounces.
constexpr float DELIVERY_TIME = 1.5f;
constexpr float NO_FIELDER_WAIT = 1.0f;

enum class Group { UpperLeft, UpperRight, BottomLeft, BottomRight, Center };

const std::vector<IFielder*>* Fielders(PlaceFielders* field, Group g) {
    if (field == nullptr) return nullptr;
    switch (g) {
        case Group::UpperLeft:
            return &field->upperLeftFielderList;
        case Group::UpperRight:
            return &field->upperRightFielderList;
        case Group::BottomLeft:
            return &field->bottomLeftFielderList;
        case Group::BottomRight:
            return &field->bottomRightFielderList;
        case Group::Center:
            return &field->centerFielderList;
    }
    return nullptr;
}

bool InRed(float z) {
    return z > RED_LOW && z < RED_HIGH;
}

float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

void Bowl::Awake() {
    instance = this;
}

void Bowl::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer Bowl that has already taken
    // over stays registered.
    if (instance == this) instance = nullptr;
}

void Bowl::Start() {
    Scene& s = scene();
    match_.Find(s);
    ball = FindTagged<BallControl>(s, "Ball");
    cam = FindTagged<ICamera>(s, "MainCamera");
    b1 = FindTagged<IBatsman>(s, "Batsman1");
    b2 = FindTagged<IBatsman>(s, "Batsman2");
    fieldList = FindTagged<PlaceFielders>(s, "FieldList");
    Umpire = FindTagged<UmpireAnim>(s, "Umpire");
    coinSp = FindTagged<ICoinSpawner>(s, "CoinSpawner");
    if (ball != nullptr) ball->ShowBall(false);
    if (s.services().prefs != nullptr) {
        const Prefs prefs(s.services().prefs);
        overThrowPercentage = prefs.Get(Keys::ObjectiveRewad_Overthrow, overThrowPercentage);
        // Written straight back, so the key is stored even when the default was used.
        prefs.Set(Keys::ObjectiveRewad_Overthrow, overThrowPercentage);
    }
}

void Bowl::Update() {
    if (ball != nullptr) fielderPos = ball->getPos();
}

// Picks a random fielder from a group: the centre for shots below 3, otherwise one of the four
// outer groups. Returns null when there is no field or the index does not fit the group, so
// callers must cope without a fielder.
IFielder* Bowl::ChooseFielder(float shotValue) {
    Random& rnd = scene().random();
    Group g = Group::Center;
    if (shotValue >= 3) {
        int q = rnd.Range(1, 5);
        TutorialHooks(scene()).ChooseFielder(q);
        // The number is read after the tutorial hook has seen it; whatever is not 2, 3 or 4 means
        // the upper left group.
        g = q == 2   ? Group::UpperRight
            : q == 3 ? Group::BottomLeft
            : q == 4 ? Group::BottomRight
                     : Group::UpperLeft;
    }
    const std::vector<IFielder*>* group = Fielders(fieldList, g);
    const int count = group != nullptr ? static_cast<int>(group->size()) : 0;
    const int index = rnd.Range(0, count);
    // An empty group falls back to the upper left one with the index already drawn; the bounds
    // check below covers that group being empty too.
    if (count == 0) group = Fielders(fieldList, Group::UpperLeft);
    if (group == nullptr || index < 0 || index >= static_cast<int>(group->size())) return nullptr;
    return (*group)[static_cast<size_t>(index)];
}

// Starts a delivery and returns true, or returns false while the previous ball is still in play.
// The overthrow flag is cleared and the tutorial told of the shot value even when the delivery is
// refused.
bool Bowl::bowl(float runs, float /*leeway*/) {
    isOverThrow = false;
    Random& rnd = scene().random();
    // Each range starts at its whole number of runs: 3.5 uses threeRunBall, and anything below 2
    // uses oneRunBall.
    const Vector2 range = runs >= 4   ? fourRunBall
                          : runs >= 3 ? threeRunBall
                          : runs >= 2 ? twoRunBall
                                      : oneRunBall;
    float shotValue = rnd.Range(range.x, range.y);
    ITutorialHooks& tutorial = TutorialHooks(scene());
    tutorial.BallThrown(shotValue);
    if (!willBowl) return false;
    if (match_.CurrentBall() == 0 && OverCounts::instance != nullptr) OverCounts::instance->OverStarted();

    if (ball != nullptr) {
        ball->setPos(bowlerPos);
        ball->SetDirectHit(false);
    }
    // Blocks further deliveries until wicketHit or resetBatsmen sets it again.
    willBowl = false;
    sixCounted_ = false;
    if (b1 != nullptr) b1->ToggleBatting(true, Vector3{}, 0);
    if (b2 != nullptr) b2->ToggleBatting(true, Vector3{}, 0);

    // A chase left over from an earlier ball (a six, a ball nobody reached) is over: such a fielder
    // would otherwise take the new ball as his own.
    if (fieldList != nullptr) {
        for (IFielder* f : fieldList->AllFielders()) f->StopChasing();
    }
    p = ChooseFielder(shotValue);
    Vector3 spot = batsmanPos;
    bool closest = false;
    tutorial.ShotPositionChosen(closest);
    if (p != nullptr) spot = p->getRandomPointAround(shotValue >= 5, closest);
    bool reallyChase = true;
    tutorial.FielderChosen(p, spot, reallyChase);
    lastPlayerPosition = spot;
    throwBackTime = minThrowBackTime;
    if (p != nullptr) {
        p->ChaseBall(spot, fielderReaction, reallyChase);
        throwBackTime = p->GetReturnTime(spot);
    }
    // The flight out and the return together should last about shotValue: with 5 and a return of
    // 1.5 the flight gets 3.5, unless maxTime is lower. If the result is under minTime, both parts
    // take their fixed minimums and the total no longer follows shotValue.
    finalPosTime = std::min(shotValue - throwBackTime, maxTime);
    if (finalPosTime < minTime) {
        finalPosTime = minGoToFielderTime;
        throwBackTime = minThrowBackTime;
    }
    // The batsmen need the target and flight time before the ball reaches the striker, since the
    // shot is played on contact.
    willBat(spot, finalPosTime);
    if (p == nullptr) {
        // With nobody to field it the ball would never come back: it ends at the striker's wicket.
        Invoke("NoFielder", DELIVERY_TIME + finalPosTime + NO_FIELDER_WAIT,
               [this] { wicketHit(batsmanPos); });
    }
    if (ball != nullptr) {
        ball->MoveToPos(batsmanPos, DELIVERY_TIME, 20, 2, 2);
        ball->ShowBall(true);
    }
    currentBallRuns = static_cast<int>(runs);
    return true;
}

void Bowl::willBat(Vector3 pos, float t) {
    if (b1 != nullptr) b1->ToggleBatting(true, pos, t);
    if (b2 != nullptr) b2->ToggleBatting(true, pos, t);
}

// Ends the ball for both batsmen and allows the next one. Cancelling the pending NoFielder call
// matters: left running, it would report a wicket hit during a later ball.
void Bowl::resetBatsmen(bool r) {
    CancelInvoke("NoFielder");
    if (b1 != nullptr) b1->Reset(r);
    if (b2 != nullptr) b2->Reset(r);
    if (ball != nullptr) ball->ShowBall(false);
    willBat(Vector3{}, 0);
    if (coinSp != nullptr) coinSp->ResetCoins();
    willBowl = true;
}

void Bowl::incrementScore() {
    match_.IncrementScore(1);
}

void Bowl::StopTakingInput() {
    // Taps go off but swipes stay on, so no new run can start while a dive is still possible.
    if (b1 != nullptr) b1->AcceptInput(true, false, true);
    if (b2 != nullptr) b2->AcceptInput(true, false, true);
}

void Bowl::ballHitCamera() {
    // The trigger and the escape guard may both report the same six.
    if (sixCounted_) return;
    sixCounted_ = true;
    OverCounts::Add(&OverCounts::sixes, "sixes");
    if (ball != nullptr) {
        ball->ShowBall(false);
        ball->setPos(bowlerPos);
    }
    match_.IncrementScore(6);
    bool showThird = false;
    match_.RedrawOver(showThird);
    // The reset waits a second, and willBowl stays false until then, so no ball can be bowled
    // during the celebration of the six.
    Invoke("HitCamra", 1.0f, [this] {
        if (cam != nullptr) cam->StartZooming(nullptr);
        resetBatsmen(false);
    });
}

bool Bowl::GetCreaseStatus() const {
    return b1 != nullptr && b1->GetCreaseStatus();
}

// Tells whether a run-out now would be close. The first batsman in the band counts by himself, the
// second only once a run has started. A non-striker beyond -1.6 also counts if the crease is
// reached and a run has started.
bool Bowl::BatsmenInRed() const {
    if (b1 == nullptr || b2 == nullptr) return false;
    const float a = b1->GetPositionZ();
    const float b = b2->GetPositionZ();
    const bool started = b1->DidStartRunning() || b2->DidStartRunning();
    const float nonStriker = b1->IsStriker() ? b : a;
    return (nonStriker > RED_LOW && GetCreaseStatus() && started) || InRed(a) || (InRed(b) && started);
}

// Settles the ball when the wicket is hit: safe if the crease is reached or the tutorial says so,
// otherwise out, either at once or by way of the third umpire. Does nothing once the game is won.
void Bowl::wicketHit(Vector3 /*pos*/) {
    if (match_.GameWon()) return;
    if (ball != nullptr) ball->ShowBall(false);
    goingToThirdUmpire = false;
    willBat(Vector3{}, 0);
    willBowl = true;
    if (b1 == nullptr || b2 == nullptr) return;

    const float a = b1->GetPositionZ();
    const float b = b2->GetPositionZ();
    const bool striker1 = b1->IsStriker();
    const bool started = b1->DidStartRunning() || b2->DidStartRunning();
    // These flags start at their values for ordinary play and go through the tutorial hooks before
    // the verdict reads them.
    bool showThird = true;
    bool forcedSafe = false;
    ITutorialHooks& tutorial = TutorialHooks(scene());
    tutorial.WicketHit(forcedSafe);
    tutorial.ShowThirdUmpire(showThird);
    bool out = false;
    bool given = true;
    if (!GetCreaseStatus() && !forcedSafe) tutorial.GotOut(given);
    if (GetCreaseStatus()) {
        match_.RedrawOver(showThird);
        const float nonStriker = striker1 ? b : a;
        // Safe, but with the non-striker past -1.6 on a started run it was close enough to show
        // the third umpire's not-out.
        if (showThird && nonStriker > RED_LOW && started) {
            goingToThirdUmpire = true;
            match_.ThirdUmpireNotOut();
        }
    } else if (forcedSafe || !given) {
        match_.RedrawOver(showThird);
    } else {
        out = true;
        bool offer = false;
        if (scene().services().prefs != nullptr) {
            const Prefs prefs(scene().services().prefs);
            // A review can be paid for with 100 coins or, failing that, a rewarded video.
            const EconomyStore* economy = scene().services().economy;
            const IAdverts* adverts = scene().FindComponent<IAdverts>();
            const bool canPay = (economy != nullptr && economy->GetBalance(Store::GOLD_COIN_ID) >= 100) ||
                                (adverts != nullptr && adverts->CanShowVideoAd());
            // An offer needs all of these together: balls left, the review count at exactly 1, no
            // decision pending, a streak of at least 2 and a way to pay. Setting drsDecision to 1
            // stops a second offer while that value stands.
            offer = match_.BallsRemain() && prefs.Get(Keys::DrsCount) == 1 &&
                    prefs.Get(Keys::drsDecision) == 0 && match_.Streak() >= 2 && canPay;
            if (offer) prefs.Set(Keys::drsDecision, 1);
        }
        // The game is lost at once only without an offer and with neither batsman in the band. At
        // z -1.5 the first batsman always goes to the third umpire, the second only if showThird
        // holds.
        if (!offer && !(InRed(a) || (InRed(b) && showThird))) {
            if (Umpire != nullptr) Umpire->SetState(1);
            match_.LostGame(1);
        } else {
            goingToThirdUmpire = true;
            Invoke("ReviewReset", 2.0f, [this] { resetBatsmen(false); });
            match_.ThirdUmpireOut();
        }
    }
    if (goingToThirdUmpire) OverCounts::Add(&OverCounts::reviews, "reviews");
    // Runs on every verdict, so the next ball is allowed even while a review is showing; the
    // review's own delayed reset follows two seconds after the hit.
    resetBatsmen(out);
    if (!goingToThirdUmpire && !match_.GameWon()) {
        Invoke("ZoomBack", 0.5f, [this] {
            if (cam != nullptr) cam->StartZooming(nullptr);
        });
    }
}

// Sends the ball across the field to a point roughly opposite the last landing spot and gives the
// chase to the fielder nearest there. Timing follows the same split as in bowl.
void Bowl::OverThrow() {
    isOverThrow = true;
    OverCounts::Add(&OverCounts::overthrows, "overthrows");
    if (cam != nullptr) cam->TempZooming();
    Random& rnd = scene().random();
    const float shotValue = rnd.Range(overThrowBall.x, overThrowBall.y);

    Vector3 L = lastPlayerPosition;
    IFielder* chaser = nullptr;
    // Fielders 100 or more away are ignored, leaving no chaser if all are. The comparison is
    // strict, so on a tie the earlier group in the list wins.
    float smallest = 100;
    for (Group g :
         {Group::Center, Group::BottomRight, Group::BottomLeft, Group::UpperRight, Group::UpperLeft}) {
        const std::vector<IFielder*>* group = Fielders(fieldList, g);
        if (group == nullptr) continue;
        for (IFielder* f : *group) {
            if (f == nullptr) continue;
            const float d = Vector3::Distance(f->getRandomPointAround(false, false), -L);
            if (d < smallest) {
                smallest = d;
                chaser = f;
            }
        }
    }
    float g = 4;
    // Far spots are halved to keep the overthrow inside the field, with a smaller z shift to
    // match. For L (8, 0, 4) this gives (4, 0, 2) and a shift of 2.
    if (std::fabs(L.x) > 6 || std::fabs(L.z) > 6) {
        L.x /= 2;
        L.z /= 2;
        lastPlayerPosition = L;
        g = 2;
    }
    // The opposite point is pulled along z towards the middle: L (3, 0, 5) gives (-3, 0, -5), then
    // (-3, 0, -1). With x or z at zero it stays the plain opposite.
    Vector3 T = -L;
    if (L.x != 0 && L.z > 0)
        T = -L + Vector3{0, 0, g};
    else if (L.x != 0 && L.z < 0)
        T = -L - Vector3{0, 0, g};
    T.y = 0;

    p = chaser;
    throwBackTime = minThrowBackTime;
    if (p != nullptr) {
        // A chaser more than 2 away is moved near the target, on its outer side: for T (-3, 0, -1)
        // he starts at (-5, 0, -4).
        if (smallest > 2) p->SetPosition(T + Vector3{2 * Sign(T.x), 0, 3 * Sign(T.z)});
        bool reallyChase = true;
        TutorialHooks(scene()).FielderChosen(p, T, reallyChase);
        p->ChaseBall(T, fielderReaction, reallyChase);
        throwBackTime = p->GetReturnTime(T);
    }
    finalPosTime = std::min(shotValue - throwBackTime, maxTime);
    if (finalPosTime < minTime) {
        finalPosTime = minGoToFielderTime;
        throwBackTime = minThrowBackTime;
    }
    fielderPos = T;
    if (ball != nullptr) {
        const int pct = rnd.Range(30, 80);
        const int minB = rnd.Range(1, 3);
        // Drawn from minB upwards so the upper bounce count cannot fall below the lower one.
        const int maxB = rnd.Range(minB, 3);
        ball->MoveToPos(T, finalPosTime, static_cast<float>(pct), minB, maxB);
    }
}
