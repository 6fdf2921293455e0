/*
 * Fills the panel's objective rows from the stored preferences each time it is enabled; Awake has
 * to find the rows and open the preferences first.
 */
#include "objectives/pauseObjective.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void pauseObjective::Awake() {
    prefs_ = Prefs(scene().services().prefs);
    _timeLeftText = gameObject().FindDescendant("time");
    rows.tickImage = tickImage;
    rows.Find(gameObject().transform);
}

void pauseObjective::OnEnable() {
    Refresh();
}

void pauseObjective::Refresh() {
    rows.Reset();
    rows.Texts(prefs_);
    rows.Meter(prefs_, false);
}
