#include "field/MatchLink.h"

#include "platform/runtime/Scene.h"

void MatchLink::Find(Scene&) {}

int MatchLink::State() const {
    return 3;
}
bool MatchLink::InPlay() const {
    return State() == 3;
}
bool MatchLink::ShouldSpawnPowerUp() const {
    return false;
}
void MatchLink::SetPowerShot(bool) const {}
void MatchLink::IncrementPerfectRuns() const {}
void MatchLink::ResetPerfectRuns() const {}
bool MatchLink::CheckForDive() const {
    return true;
}
int MatchLink::Streak() const {
    return 0;
}

void MatchLink::ThrowBall() const {}
void MatchLink::WideBall() const {}
void MatchLink::IncrementScore(int) const {}
void MatchLink::RedrawOver(bool&) const {}
bool MatchLink::IsLastBall() const {
    return true;
}
void MatchLink::LastBallEnd() const {}
void MatchLink::ThirdUmpireOut() const {}
void MatchLink::ThirdUmpireNotOut() const {}
void MatchLink::LostGame(int) const {}
void MatchLink::TookNormalRun() const {}
int MatchLink::CurrentBall() const {
    return 0;
}
int MatchLink::TotalBalls() const {
    return 0;
}
bool MatchLink::GameWon() const {
    return false;
}

int MatchLink::DiveBalance() const {
    return 0;
}
void MatchLink::TakeDive() const {}

void MatchLink::ShowUPText() const {}
void MatchLink::TogglePanel(bool) const {}
float MatchLink::ExtraTime() const {
    return 1.0f;
}
void MatchLink::ToggleSixButton(bool) const {}
void MatchLink::ToggleDiveButton(bool) const {}
