/*
 * Builds the bar that shows the coin and dive balances, one row above the other, and hands its
 * parts to CdControl. The store's STI component is pointed at the same texts and icons, so it has
 * to be in the scene before this runs; without it that link is skipped.
 */
#include "scene/CounterBarAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"
#include "scene/ScreensLayout.h"
#include "store/STI.h"
#include "ui/CdControl.h"

using namespace ScreenPieces;

CdControl& AssembleCounterBar(Scene& scene, ScreensLayout& l) {
    // The control sits on an object of its own, outside the bar, so hiding the bar does not switch
    // the control off.
    GameObject& holder = scene.CreateObject("CounterBar");
    auto* cd = holder.AddComponent<CdControl>();
    GameObject& root = ScreenRoot(scene, "Counters");
    // Opaque: the field passes under it.
    UIImage& bar = l.Plate(T(root), "Bar", "cd.bar", Color::FromHex("#0B1830"));
    bar.cornerRadius = 0;
    bar.raycastTarget = false;
    cd->bar = G(bar);
    // With a bar 100 high the rows lie 22 above and below the middle and the icons are 40 high:
    // the coin spans 2 to 42, the dive -42 to -2.
    const float rowH = 0.22f * l.Size("cd.bar").y;
    const float icon = 0.4f * l.Size("cd.bar").y;
    UIImage& coin = l.ui().Image(T(bar), "Coin", "Icon_Coin", {icon, icon});
    coin.transform().localPosition = {0, rowH, 0};
    cd->Coin = G(coin);
    cd->coinText = G(l.Label(T(coin), "Count", "0", 22, {icon, 0}, Palette("gold")));
    // Aligned left, a longer number grows away from its icon.
    if (auto* t = cd->coinText->GetComponent<UIText>()) t->style.align = TextAlign::Left;
    UIImage& dive = l.ui().Image(T(bar), "Dive", "Icon_Dive", {icon, icon});
    dive.transform().localPosition = {0, -rowH, 0};
    cd->Dive = G(dive);
    cd->diveText = G(l.Label(T(dive), "Count", "0", 22, {icon, 0}, Palette("dive")));
    if (auto* t = cd->diveText->GetComponent<UIText>()) t->style.align = TextAlign::Left;
    bar.gameObject().SetActive(false);
    // The store's counters follow every balance change on the bar's own counts and icons.
    if (auto* counters = scene.FindComponent<STI>()) {
        counters->coinText = cd->coinText;
        counters->diveText = cd->diveText;
        counters->coins = cd->Coin;
        counters->dive = cd->Dive;
    }
    return *cd;
}
