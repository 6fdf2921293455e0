#include "tutorial/TutorialControl.h"

#include "core/Keys.h"
#include "field/IBatsman.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

TutorialControl* TutorialControl::instance = nullptr;

namespace {

IBatsman* FindBatsman(Scene& scene, const char* tag) {
    GameObject* o = scene.FindWithTag(tag);
    return o != nullptr ? o->GetComponent<IBatsman>() : nullptr;
}

// Real seconds the match takes to stop or to get going again.
constexpr float PAUSE_EASE = 0.5f;

}  // namespace

void TutorialControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    b1 = FindBatsman(scene(), "Batsman1");
    b2 = FindBatsman(scene(), "Batsman2");
}

void TutorialControl::Start() {
    // Whatever was stored, a launch starts with the tutorial done; only the settings' reset replays it.
    SetCurrentState(TutState::AllComplete);
}

void TutorialControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool TutorialControl::IsTutorial() const {
    return static_cast<int>(cS) >= static_cast<int>(TutState::FirstTime) &&
           static_cast<int>(cS) <= static_cast<int>(TutState::FirstComplete);
}

void TutorialControl::SetCurrentState(TutState s) {
    cS = s;
    step = 0;
    prefs_.Set(Keys::CurrentTutorialState, static_cast<int>(s));
}

void TutorialControl::MakingOver(int&, float&, int&) const {}
void TutorialControl::PlacingFielders(bool&) const {}
void TutorialControl::BallThrown(float&) const {}
void TutorialControl::ChooseFielder(int&) const {}
void TutorialControl::ShotPositionChosen(bool&) const {}
void TutorialControl::ChoosingPosition(bool&) const {}
void TutorialControl::FielderChosen(IFielder*, Vector3&, bool&) const {}
void TutorialControl::ShouldSpawnDive(int&) const {}
void TutorialControl::SpawningDive(float&, Vector3&) const {}
void TutorialControl::ShowThirdUmpire(bool&) const {}
void TutorialControl::ShouldShowPanel(bool&) const {}
void TutorialControl::WinningTeam(int&) const {}
void TutorialControl::ManOfTheMatchCoins(int&) const {}
void TutorialControl::MatchOver(int&) const {}
void TutorialControl::ShowingLevelData(int&) const {}
void TutorialControl::OverRedrawn(int&, int) const {}
void TutorialControl::ThrowingBallWithRuns(float&, int) const {}
void TutorialControl::PowerShotThreshold(int&) const {}
void TutorialControl::GotOut(bool&) const {}
void TutorialControl::TogglingHud(bool&) const {}
void TutorialControl::ShowingUpText(bool&) const {}

void TutorialControl::TogglePause() {
    pauseTween_.Kill();
    Tweens& tweens = scene().tweens();
    if (!isPaused) {
        isPaused = true;
        pauseTween_ = tweens.TimeScale(0, PAUSE_EASE);
        return;
    }
    const float speed = TimeControl::instance != nullptr ? TimeControl::instance->NewTimeScale() : 1.0f;
    pauseTween_ = tweens.TimeScale(speed, PAUSE_EASE).OnComplete([this] { isPaused = false; });
}
