/*
 * Builds the advert card's screen and sets up the local advert service. The service's settings
 * come from the menu layout data and the scene options; the elements are then created under one
 * root, and those that AdvertCard works with are stored in its fields. The screen is left hidden
 * at the end.
 */
#include "scene/AdvertAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/LocalAdvertService.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/MenuLayout.h"
#include "scene/ScreensAssembly.h"
#include "store/AdvertCard.h"

void AssembleAdvertCard(Scene& scene, const SceneOptions& options) {
    UIBuilder ui(scene, UIStyle::Load());
    const MenuLayout l(scene, ui, "menu.json");
    // Null when the scene has no advert service or one of another type; the settings are then
    // skipped, but the card is still built.
    auto* service = dynamic_cast<LocalAdvertService*>(scene.services().adverts);
    // Without an "adverts" object an empty one is read instead, so videosReady falls back to true.
    const bool ready =
        l.data().Get<bool>(l.data().root().value("adverts", nlohmann::json::object()), "videosReady", true);
    const float countdown = l.Number("adverts", "countdownSeconds", 5);
    if (service != nullptr) {
        service->SetEnabled(ready && !options.noAdverts);
        service->SetCountdownSeconds(countdown);
    }

    GameObject& root = ScreenRoot(scene, "AdvertCard");
    // The component sits on the root, not on the screen it controls, so hiding the screen leaves
    // its object active.
    auto* card = root.AddComponent<AdvertCard>();
    GameObject& screen = l.FullScreen(root.transform, "Card");
    Transform& s = screen.transform;
    card->card = &screen;
    // The backdrop takes every touch: nothing under the card can be pressed while it is up.
    UIImage& veil = ui.Image(s, "Veil", "", {1, 1});
    veil.color = Color::FromHex("#000000D0");
    if (auto* r = veil.gameObject().GetComponent<UIRect>()) {
        r->PlaceByFraction(0.5f, 0.5f);
        r->SetSizeByFraction(1, 1);
    }
    l.Plate(s, "Panel", "ad.panel", Color::FromHex("#1B3358"));
    l.Label(s, "Badge", "ADVERT", 22, "ad.badge", Palette("grey"));
    card->picture = &l.Picture(s, "Picture", "", "ad.picture");
    card->headline = &l.Label(s, "Headline", "", 36, "ad.headline", Palette("gold"));
    card->caption = &l.Label(s, "Caption", "", 24, "ad.caption");
    card->countdown = &l.Label(s, "Countdown", "", 30, "ad.countdown");
    UIImage& close = ui.Image(s, "CloseButton", "", {1, 1});
    l.Place(close.gameObject(), "ad.close");
    ui.DressButton(close, Palette("buttonRed"));
    UIButton& closeButton = *close.gameObject().AddComponent<UIButton>();
    ui.FitButton(closeButton);
    // Captures a bare pointer, so the card component must live as long as the button; both belong
    // to the same root's tree.
    closeButton.onClick = [card] { card->CloseButton(); };
    // The glyph takes 0.6 of the button's size, read only after the button has been placed and
    // fitted: a 50 pixel box gives a 30 pixel glyph.
    UIImage& glyph = ui.Image(close.gameObject().transform, "Glyph", "Glyph_Close",
                              close.gameObject().GetComponent<UIRect>()->size * 0.6f);
    glyph.preserveAspect = true;
    // Lets a touch on the glyph go to the button under it.
    glyph.raycastTarget = false;
    card->closeButton = &close.gameObject();
    screen.SetActive(false);
}
