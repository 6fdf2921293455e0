/*
 * Picks the pause layout from saved flags on every enable, after Awake has set up the prefs it
 * reads.
 */
#include "ui/pauseScript.h"

#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void pauseScript::Awake() {
    prefs_ = Prefs(scene().services().prefs);
}

void pauseScript::OnEnable() {
    if (prefs_.Get(Keys::Objective_GameOn) == 1) {
        Place(WITH_OBJECTIVES_Y);
        ShowObjectives(true);
        // With both flags at 1 this falls through: the panel just shown is hidden again and the
        // block is sent to 170 instead of 0.
        if (prefs_.Get(Keys::Objective_AllComplete) != 1) return;
    }
    Place(WITHOUT_OBJECTIVES_Y);
    ShowObjectives(false);
}

void pauseScript::Place(float y) {
    if (centreBlock == nullptr) return;
    Transform& t = centreBlock->transform;
    Vector3 to = t.localPosition;
    to.y = y;
    // The match is standing still by now: the move runs on real time.
    scene().tweens().LocalMove(t, to, MOVE_TIME).SetTarget(centreBlock).SetUpdate(true);
}

void pauseScript::ShowObjectives(bool on) {
    if (objectivesPanel != nullptr) objectivesPanel->SetActive(on);
}
