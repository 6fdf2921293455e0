/*
 * Builds three panels that GUIControl switches: a dim overlay, the store's shell and the game-over
 * slide panel. The visible parts hang under the canvas. Each controller sits on an object of its
 * own outside that canvas, so it stays active when the part it switches starts hidden. The
 * controllers are given pointers to their visible parts, and gui is given the controllers'
 * objects. The level screen must be assembled first, because the store's controller copies button
 * pointers out of it.
 */
#include "scene/ScreenPanelsAssembly.h"

#include <array>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"
#include "scene/ScreensLayout.h"
#include "ui/AndroidBackButton.h"
#include "ui/GUIControl.h"
#include "ui/Jump.h"
#include "ui/LevelGUIControl.h"
#include "ui/PanelControl.h"
#include "ui/ScrollPanelControl.h"
#include "ui/SlidePanelControl.h"

using namespace ScreenPieces;

namespace {

// Black at alpha A0, which is 160 of 255, so about 63 percent of what lies behind is covered.
const Color DIM = Color::FromHex("#000000A0");

}  // namespace

void AssembleScreenPanels(Scene& scene, ScreensLayout& l, GUIControl& gui, LevelGUIControl& level) {
    // The overlay behind pop-ups.
    GameObject& overlayRoot = ScreenRoot(scene, "Overlay");
    auto* panel = scene.CreateObject("PanelControl").AddComponent<PanelControl>();
    UIImage& dim = l.ui().Image(T(overlayRoot), "Dim", "", {0, 0});
    dim.color = DIM;
    // The image is made with no size, and the rectangle then stretches it over the whole screen
    // from its centre.
    if (auto* r = dim.gameObject().GetComponent<UIRect>()) {
        r->PlaceByFraction(0.5f, 0.5f);
        r->SetSizeByFraction(1, 1);
    }
    panel->overlay = G(dim);
    dim.gameObject().SetActive(false);
    gui.Panel = &panel->gameObject();

    // The store's panel; its goods come with the store.
    GameObject& storeRoot = ScreenRoot(scene, "Store");
    auto* scroll = scene.CreateObject("ScrollPanelControl").AddComponent<ScrollPanelControl>();
    UIImage& store = l.ui().Panel(T(storeRoot), "StorePanel", {0, 0});
    l.Place(store.gameObject(), "store.panel");
    // The children are placed by shares of the panel's pixel size, so they follow a change of its
    // box in the layout. With a panel 1000 high, the title sits 420 above the panel's origin and
    // the back button 400 below it.
    const Vector2 storeSize = l.Size("store.panel");
    l.ui().Title(T(store), "Title", "STORE").transform().localPosition = {0, 0.42f * storeSize.y, 0};
    UIButton& back =
        l.ui().Button(T(store), "StoreBackButton", "BACK", {0.5f * storeSize.x, 0.1f * storeSize.y});
    back.transform().localPosition = {0, -0.4f * storeSize.y, 0};
    back.onClick = [&gui] { gui.StoreBackButton(); };
    scroll->storePanel = G(store);
    // These are copied once, so level must hold its final buttons and ticker by now. A later
    // change in level does not reach the store's controller.
    scroll->TapButton = level.TapButton;
    scroll->SettingButton = level.SettingPlay;
    scroll->ObjectiveButton = level.ObjectiveButton;
    scroll->Ticker = level.Ticker;
    store.gameObject().SetActive(false);
    gui.ScrollPanel = &scroll->gameObject();

    // The game-over menu and the main buttons, a few seconds after a game over.
    GameObject& slideRoot = ScreenRoot(scene, "SlidePanel");
    auto* slide = scene.CreateObject("SlidePanelControl").AddComponent<SlidePanelControl>();
    UIImage& menu = l.ui().Panel(T(slideRoot), "Menu", {0, 0});
    l.Place(menu.gameObject(), "slide.menu");
    const Vector2 menuSize = l.Size("slide.menu");
    UIButton& play =
        l.ui().Button(T(menu), "PlayAgain", "PLAY AGAIN", {0.8f * menuSize.x, 0.3f * menuSize.y});
    play.transform().localPosition = {0, 0.22f * menuSize.y, 0};
    if (auto* face = play.gameObject().GetComponent<UIImage>()) face->color = Palette("green");
    PressedLook(play);
    play.onClick = [] {
        // The handler is looked up at the press, so nothing has to exist yet when the button is
        // made. With no handler, the press does nothing.
        if (AndroidBackButton::instance != nullptr) AndroidBackButton::instance->SwitchState(5);
    };
    // The play button hops now and then: from its place in the menu by 0.02 H.
    auto* hop = play.gameObject().AddComponent<Jump>();
    // Jump is given heights as shares of the screen height, while the button was placed in pixels,
    // hence the division. A menu 600 high on a screen 1000 high gives 132 / 1000 = 0.132 at rest
    // and 0.152 at the top. The factor 0.22 must match the button's position above.
    hop->restHeight = 0.22f * menuSize.y / scene.screenSize().y;
    hop->upHeight = hop->restHeight + 0.02f;
    // The four buttons below it stand still: on this screen PLAY AGAIN is the one that calls the eye.
    GameObject& buttons = l.ui().Element(T(menu), "MainButtons", {menuSize.x, 0.3f * menuSize.y});
    buttons.transform.localPosition = {0, -0.2f * menuSize.y, 0};
    // The text serves as both the object's name and its label. The handler is a member pointer, so
    // one loop can wire all four buttons.
    const std::array<std::pair<const char*, void (GUIControl::*)()>, 4> actions{
        {{"SHOP", &GUIControl::StoreButton},
         {"SHARE", &GUIControl::UI_GameOverShare},
         {"RATE", &GUIControl::RateButton},
         {"SET", &GUIControl::SettingButton}}};
    for (size_t i = 0; i < actions.size(); ++i) {
        UIButton& b = l.ui().Button(T(buttons), actions[i].first, actions[i].first,
                                    {0.21f * menuSize.x, 0.28f * menuSize.y});
        // Subtracting 1.5 centres the four buttons: their middles fall at -0.3525, -0.1175, 0.1175
        // and 0.3525 of the menu's width. At 0.21 wide they leave gaps of 0.025, and the outer
        // edges reach 0.4575, inside the menu's half width. Another number of buttons needs
        // another offset and width.
        b.transform().localPosition = {(static_cast<float>(i) - 1.5f) * 0.235f * menuSize.x, 0, 0};
        if (UIText* label = UIBuilder::LabelOf(b)) label->style.fontSize = 22;
        // The action is copied into the handler because the array is gone once this function
        // returns. gui is held by reference and must outlive the button.
        b.onClick = [&gui, action = actions[i].second] { (gui.*action)(); };
    }
    slide->panel = &slideRoot;
    slide->gameOverMenu = G(menu);
    slide->mainButtons = &buttons;
    // The whole group is switched off here, while the menu and its buttons keep their own active
    // flags.
    slideRoot.SetActive(false);
    gui.SlidePanel = &slide->gameObject();
}
