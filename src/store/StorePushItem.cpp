/*
 * Celebrates a team bought from the offer and lets the player bat with it at once. By the time
 * Show runs after a purchase, the offer has closed and given the old batting side back, so
 * PlayButton has to select the new team, while the back key merely closes. Both ways out end in
 * Hide, which undoes what Show set up.
 */
#include "store/StorePushItem.h"

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "levels/TeamHandler.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "store/StorePushControl.h"

namespace {

void SetBack(Scene& scene, int state) {
    if (auto* back = scene.FindComponent<IAndroidBackButton>()) back->SetCurrentState(state);
}

void Particles(Scene& scene, bool on) {
    if (auto* time = scene.FindComponent<TimeControl>()) time->ParticleToggle(on);
}

}  // namespace

bool StorePushItem::shown() const {
    return gameObject().activeInHierarchy();
}

void StorePushItem::Show() {
    gameObject().SetActive(true);
    // On top until it closes: the back key and the touches are the celebration's.
    scene().OpenOnTop(gameObject());
    Particles(scene(), true);
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::Victory);
    if (Panel != nullptr) Panel->SetActive(true);
}

void StorePushItem::Hide() {
    Particles(scene(), false);
    if (GST* gst = GST::instance) gst->ShowPanel();
    if (Panel != nullptr) Panel->SetActive(false);
    gameObject().SetActive(false);
    scene().CloseOnTop(gameObject());
}

void StorePushItem::PlayButton() {
    // After Hide this is false, so a repeated press cannot select the team a second time.
    if (!shown()) return;
    SetBack(scene(), IAndroidBackButton::GAME_OVER);
    if (pushControl != nullptr) {
        // NewItem still names the purchase, because closing the offer does not reset it. Without a
        // pushControl the button only closes the celebration.
        if (TeamHandler* teams = TeamHandler::instance) teams->SelectBatsmenTeam(pushControl->NewItem());
    }
    Hide();
}

void StorePushItem::OnBackKey() {
    // The back key does nothing in the celebration's state; closing keeps the player's own team.
    if (!shown()) return;
    SetBack(scene(), IAndroidBackButton::GAME_OVER);
    Hide();
}
