/*
 * Builds the credits panel and wires its buttons and keys to CreditPanelControl. The control lives
 * on a holder object apart from the panel it is given, and GUIControl, if already in the scene,
 * receives the holder. The callbacks keep pointers and references to the scene, the control and
 * the panel, so these must outlive the buttons.
 */
#include "scene/CreditsAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/PanelLayout.h"
#include "scene/ProjectPages.h"
#include "ui/AndroidBackButton.h"
#include "ui/CreditPanelControl.h"
#include "ui/GUIControl.h"
#include "ui/KeyChoice.h"

void AssembleCredits(Scene& scene) {
    PanelLayout l(scene);
    GameObject& holder = scene.CreateObject("CreditPanel");
    auto* credits = holder.AddComponent<CreditPanelControl>();
    credits->socialPage = ProjectPages::Load().homepage;
    if (auto* gui = scene.FindComponent<GUIControl>()) gui->CreditPanel = &holder;

    GameObject& root = l.Root("Credits");
    Transform& r = root.transform;
    credits->panel = &root;
    l.Backdrop(r);
    l.Plate(r, "Plate", "credits.plate", Color::FromHex("#14233CFF"));
    l.Label(r, "Title", "CREDITS", "credits.title", 44, Palette("gold"));
    UIText& body =
        l.Label(r, "Body", l.Text("credits", "THE ZINTARA TEAM"), "credits.body", 24, Color::White(), false);
    body.style.lineSpacing = 1.2f;
    l.Button(r, "FollowButton", "FOLLOW US", "credits.follow", Palette("buttonBlue"),
             [credits] { credits->OpenTwitter(); });
    // BACK hands the current state to AndroidBackButton, which is looked up at the press, so it
    // may be added to the scene after this panel.
    const auto back = [&scene] {
        if (auto* b = scene.FindComponent<AndroidBackButton>()) b->SwitchState(b->GetCurrentState());
    };
    // Both BACK buttons share one box and one action, so the player presses the same spot
    // whichever is shown.
    credits->Start_BackButton =
        &l.Button(r, "Start_BackButton", "BACK", "credits.back", Palette("green"), back).gameObject();
    credits->Over_BackButton =
        &l.Button(r, "Over_BackButton", "BACK", "credits.back", Palette("green"), back).gameObject();
    // By keys: Enter is BACK unless the arrows chose FOLLOW US.
    auto* keys = holder.AddComponent<KeyChoice>();
    keys->buttons = {root.FindDescendant("FollowButton"), credits->Start_BackButton,
                     credits->Over_BackButton};
    // An index into the list above: 0 is FOLLOW US, 1 the first BACK. Reordering the list means
    // changing this too.
    keys->mainButton = 1;
    keys->onTop = [&root] { return root.activeInHierarchy(); };
}
