/*
 * Builds the third umpire's display under the given canvas and hands its parts to two controllers.
 * ThirdUmpireControl, on a holder outside the display, gets the backdrop, the replay pieces, the
 * umpire figure and the banners. DRSControl sits on the review offer inside the display and gets
 * the payment buttons and the message strip. Positions, pictures and most colours come from
 * review.json. The offer, its strip and the whole display are each hidden separately, so each has
 * to be activated to be seen.
 */
#include "scene/ReviewAssembly.h"

#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "scene/BannerPieces.h"
#include "scene/LayoutFile.h"
#include "ui/DRSControl.h"
#include "ui/ThirdUmpireControl.h"

using namespace BannerPieces;

void AssembleReview(Scene& scene, GameObject& canvas) {
    UIBuilder ui(scene, UIStyle::Load());
    const LayoutFile layout("review.json");
    // The holder stays active while the display below it is switched off, so the controller is not
    // hidden along with what it shows.
    GameObject& holder = scene.CreateObject("ThirdUmpire", &canvas.transform);
    auto* umpire = holder.AddComponent<ThirdUmpireControl>();
    GameObject& display = FullScreen(ui, holder.transform, "ThirdUmpireDisplay");
    Transform& d = display.transform;
    umpire->display = &display;

    // Begins in the pending colour, taken from the controller so that both use the same red.
    umpire->backdrop = &Plain(ui, d, "Backdrop", ThirdUmpireControl::PENDING_RED, layout.Box("backdrop"), 24);

    // The big screen with the replay on it.
    GameObject& anim = FullScreen(ui, d, "ThirdUmpireAnim");
    Transform& a = anim.transform;
    umpire->ThirdUmpireAnim = &anim;
    Plain(ui, a, "Screen", layout.Colour("", "screenColor"), layout.Box("screen"), 24);
    Plain(ui, a, "Crease", Color::White(), layout.Box("crease"), 0);
    // Both picture names go to the controller, which can then swap the stumps between whole and
    // broken; the widget itself starts with the whole ones.
    umpire->NormalStump = layout.Text("pictures", "stumps");
    umpire->brokenStump = layout.Text("pictures", "brokenStumps");
    UIImage& stump = Picture(ui, a, "Stump", umpire->NormalStump, layout.Box("stumps"));
    // Moves the pivot to the middle of the bottom edge, so a change of size or angle works from
    // the foot of the stumps and not from their centre.
    stump.gameObject().GetComponent<UIRect>()->pivot = {0.5f, 0};
    umpire->Stump = &stump.gameObject();
    umpire->BowlShadow =
        &Picture(ui, a, "BowlShadow", layout.Text("pictures", "ballShadow"), layout.Box("ballShadow"))
             .gameObject();
    umpire->Bowl = &Picture(ui, a, "Bowl", layout.Text("pictures", "ball"), layout.Box("ball")).gameObject();
    umpire->Bat = &Picture(ui, a, "Bat", layout.Text("pictures", "bat"), layout.Box("bat")).gameObject();

    umpire->ThirdUmpire =
        &Picture(ui, d, "ThirdUmpireFigure", layout.Text("pictures", "umpire"), layout.Box("umpire"))
             .gameObject();
    // The pending banner has its own box, while Review, Out and NotOut share the decision box.
    // Those three cover one another if more than one is active, so changing that box moves them
    // all.
    const LayoutBox pending = layout.Box("pendingBanner");
    const LayoutBox decision = layout.Box("decisionBanner");
    umpire->DecisionPending =
        &Picture(ui, d, "DecisionPending", layout.Text("pictures", "pendingBanner"), pending, BANNER_SCALE)
             .gameObject();
    umpire->Review =
        &Picture(ui, d, "Review", layout.Text("pictures", "reviewBanner"), decision, BANNER_SCALE)
             .gameObject();
    umpire->Out =
        &Picture(ui, d, "Out", layout.Text("pictures", "outBanner"), decision, BANNER_SCALE).gameObject();
    umpire->NotOut =
        &Picture(ui, d, "NotOut", layout.Text("pictures", "notOutBanner"), decision, BANNER_SCALE)
             .gameObject();

    // The review offer: a panel that takes every touch, with its two ways to pay and a close button.
    GameObject& offer = FullScreen(ui, d, "ThirdUmpireDRS");
    // Hidden on its own account, so showing the display does not open the offer with it.
    offer.SetActive(false);
    Transform& o = offer.transform;
    UIImage& panel = ui.Panel(o, "OfferPanel", {1, 1});
    Place(panel.gameObject(), layout.Box("offerPanel"));
    Label(ui, o, "OfferTitle", "REVIEW THE DECISION?", layout.Box("offerTitle"), 27, Palette("gold"));
    // Attached before its buttons and texts exist; the fields are filled in below while the offer
    // is inactive.
    auto* drs = offer.AddComponent<DRSControl>();
    drs->CoinObject = &OfferButton(ui, o, "CoinButton", layout.Colour("buttons", "coin"), "100 COINS",
                                   layout.Box("coinButton"));
    drs->AdObject = &OfferButton(ui, o, "VideoButton", layout.Colour("buttons", "video"), "WATCH VIDEO",
                                 layout.Box("videoButton"));
    Label(ui, o, "OfferNote", "ONE REVIEW PER GAME", layout.Box("offerNote"), 20, Color::White(), false);
    // The close button is put together by hand from a plain image: placed first, then dressed,
    // then given its UIButton, because the later steps work on the image and size set before them.
    UIImage& close = ui.Image(o, "CloseButton", "", {1, 1});
    Place(close.gameObject(), layout.Box("closeButton"));
    ui.DressButton(close, layout.Colour("buttons", "close"));
    UIButton& closeButton = *close.gameObject().AddComponent<UIButton>();
    ui.FitButton(closeButton);
    // The controller sits on the offer that also holds this button, so the pointer kept here
    // belongs to the same panel.
    closeButton.onClick = [drs] { drs->CloseButton(); };
    // Sized from the button's rect, which is valid only after Place: a button 100 across gets a
    // glyph of 60.
    UIImage& glyph = ui.Image(close.gameObject().transform, "Glyph", layout.Text("pictures", "closeGlyph"),
                              close.gameObject().GetComponent<UIRect>()->size * 0.6f);
    glyph.preserveAspect = true;
    // Touches on the glyph fall to the button's own image behind it.
    glyph.raycastTarget = false;
    // The strip is made before its text because the text takes the strip's size as its own bounds.
    UIImage& strip =
        Plain(ui, o, "UpDownTextPanel", layout.Colour("", "messageColor"), layout.Box("messageStrip"), 18);
    drs->UpDownTextPanel = &strip.gameObject();
    TextStyle message;
    message.fontSize = 26;
    message.bold = true;
    message.color = Palette("gold");
    drs->UpdownText = &ui.Text(strip.gameObject().transform, "UpdownText", "", message,
                               strip.gameObject().GetComponent<UIRect>()->size);
    // Only the strip is hidden; the text inside stays active and appears with it once there is a
    // message.
    strip.gameObject().SetActive(false);
    umpire->ThirdUmpireDRS = &offer;

    // Switched off last, which hides everything built under it, whatever the state of each part.
    // Parts left active above, such as the banners, would all appear when the display is activated
    // unless the controller sets them first.
    display.SetActive(false);
}
