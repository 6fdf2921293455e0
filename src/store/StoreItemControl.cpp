/*
 * Shows the item just bought over the menu and puts the menu back afterwards. Change fills in the
 * picture and name, and SetState drives the rest: 1 opens the screen, 2 and 3 both close it, and
 * other values are only stored in n. The four had flags link the two halves, as they are taken on
 * opening and read on closing.
 */
#include "store/StoreItemControl.h"

#include "core/ISoundControl.h"
#include "core/MotionSetting.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

StoreItemControl* StoreItemControl::instance = nullptr;

namespace {

constexpr Vector3 ITEM_FROM{0.2f, 0.2f, 1};
constexpr Vector3 ITEM_TO{0.75f, 0.75f, 1};

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

bool Shown(const GameObject* o) {
    // Looks at the object's own switch, not its parents', because that switch is what Show turns
    // off and on.
    return o != nullptr && o->activeSelf();
}

}  // namespace

void StoreItemControl::Awake() {
    instance = this;
}

void StoreItemControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool StoreItemControl::shown() const {
    return screen != nullptr && screen->activeInHierarchy();
}

void StoreItemControl::Change(const std::string& picture, const std::string& name) {
    if (TeamName != nullptr) TeamName->SetText(name);
    if (Item == nullptr) return;
    if (auto* image = Item->GetComponent<UIImage>()) {
        image->picture = picture;
        // White leaves the picture untinted, whatever colour the image had before.
        image->color = Color::White();
    }
    Item->name = picture;
}

void StoreItemControl::HideMenu() {
    hadStore_ = Shown(StoreButton);
    hadLeader_ = Shown(LeaderButton);
    hadTap_ = Shown(TapButton);
    hadTicker_ = Shown(Ticker);
    // Runs after all four flags are taken, since hiding first would record every button as absent.
    for (GameObject* o : {StoreButton, LeaderButton, Ticker, TapButton}) Show(o, false);
}

void StoreItemControl::GiveMenuBack(bool leaderboard) {
    // Buttons are only ever switched on here; one that was down when the screen came is left as it
    // is.
    if (hadStore_) Show(StoreButton, true);
    // The leaderboard button comes back too: the screen hid it.
    if (leaderboard && hadLeader_) Show(LeaderButton, true);
    if (hadTap_) Show(TapButton, true);
    if (hadTicker_) Show(Ticker, true);
}

// The scene's celebration over the screen while it is up.
void StoreItemControl::Celebrate(bool on) {
    if (TimeControl* time = TimeControl::instance) time->ParticleToggle(on);
}

void StoreItemControl::SetState(int state) {
    n = state;
    switch (state) {
        case 1:
            // Opening while already open must not take the flags again: the buttons are hidden by
            // then, so all would read false and none would come back on closing.
            if (!shown()) HideMenu();
            Show(screen, true);
            Celebrate(true);
            Show(Panel, true);
            if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::Victory);
            if (Item != nullptr) {
                // Ends a growth still running from an earlier opening, so that two tweens do not
                // write the same scale. The item then restarts at 0.2 and grows to 0.75.
                scene().tweens().KillTarget(Item);
                Item->transform.localScale = ITEM_FROM;
                scene()
                    .tweens()
                    .Scale(Item->transform, ITEM_TO, MotionTime(scene(), growSeconds))
                    .SetEase(Ease::OutElastic)
                    .SetUpdate(true)
                    .SetTarget(Item);
            }
            break;
        case 2:
        case 3:
            // Closing a closed screen does nothing, so old flags cannot bring buttons back.
            if (!shown()) return;
            if (Item != nullptr) {
                scene().tweens().KillTarget(Item);
                // A close in the middle of the growth leaves the item at its final size.
                Item->transform.localScale = ITEM_TO;
            }
            Show(screen, false);
            Show(Panel, false);
            Celebrate(false);
            GiveMenuBack(true);
            break;
        default:
            break;
    }
}
