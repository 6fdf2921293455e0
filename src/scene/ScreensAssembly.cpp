/*
 * Makes the canvas and the full-screen groups, then assembles the match's screens in a fixed order
 * around one GUIControl. Each step hands its object to that controller or to a later step, so the
 * order decides the wiring as well as what is drawn on top. The level screen goes before the
 * panels, which copy its buttons, and the back key goes after the review and the game-over screen,
 * which it searches for.
 */
#include "scene/ScreensAssembly.h"

#include "autoplay/ScreenAutoPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"
#include "scene/CounterBarAssembly.h"
#include "scene/GameOverAssembly.h"
#include "scene/HudAssembly.h"
#include "scene/IntroAssembly.h"
#include "scene/LevelScreenAssembly.h"
#include "scene/ProjectPages.h"
#include "scene/ReviewAssembly.h"
#include "scene/ScreenPanelsAssembly.h"
#include "scene/ScreensLayout.h"
#include "ui/AndroidBackButton.h"
#include "ui/CdControl.h"
#include "ui/DRSControl.h"
#include "ui/GUIControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/HUDControl.h"
#include "ui/LevelGUIControl.h"

// Finds its two targets by searching under the canvas, so both must hang there before this runs.
// If no game-over control is found, SharePanel keeps its initial value.
void AssembleBackKey(Scene& scene, GameObject& canvas, const SceneOptions& options) {
    GameObject& back = scene.CreateObject("AndroidBackButton");
    auto* backButton = back.AddComponent<AndroidBackButton>();
    if (GameOverGUIControl* over = canvas.GetComponentInChildren<GameOverGUIControl>())
        backButton->SharePanel = over->ShareScreen;
    backButton->DRS = canvas.GetComponentInChildren<DRSControl>();

    if (options.autoplay) scene.CreateObject("ScreenAutoPlayer").AddComponent<ScreenAutoPlayer>();
}

GameObject& ScreensCanvas(Scene& scene) {
    // Found by its tag at each call, so callers need no pointer to the canvas and no call has to
    // be known as the first.
    if (GameObject* canvas = scene.FindWithTag("Canvas")) return *canvas;
    UIBuilder ui(scene);
    return ui.Canvas("Canvas").gameObject();
}

GameObject& ScreenRoot(Scene& scene, const std::string& name) {
    GameObject& root = scene.CreateObject(name, &ScreensCanvas(scene).transform);
    auto* rect = root.AddComponent<UIRect>(scene.screenSize(), Vector2{0, 0});
    rect->SetSizeByFraction(1, 1);
    return root;
}

void AssembleScreens(Scene& scene, const SceneOptions& options) {
    // It lives until the end of this function, when its destructor reports layout names that were
    // not asked for. Every piece that reads screens.json through it must therefore be assembled
    // before the return.
    ScreensLayout l(scene);
    GameObject& guiObject = scene.CreateObject("GUI", nullptr, "GUI");
    auto* gui = guiObject.AddComponent<GUIControl>();
    // Every address a player sees is the project's own page.
    const ProjectPages pages = ProjectPages::Load();
    gui->supportEmail = pages.supportEmail;
    gui->supportPage = pages.homepage;
    gui->storeUrl = pages.homepage;
    gui->downloadLink = pages.download;

    HUDControl& hud = AssembleHud(scene, l);
    gui->Hud = &hud.gameObject();
    LevelGUIControl& level = AssembleLevelScreen(scene, l, *gui);
    gui->Level = &level.gameObject();
    // Drawn in this order: the review and the game-over screen over the level screen, the store and
    // the game-over menu over them, the counter bar over the store, the intro over everything.
    AssembleReview(scene, ScreensCanvas(scene));
    AssembleGameOver(scene, ScreensCanvas(scene));
    AssembleBackKey(scene, ScreensCanvas(scene), options);
    // Needs the finished level screen, whose buttons and ticker are copied into the store's
    // controller.
    AssembleScreenPanels(scene, l, *gui, level);
    gui->CD = &AssembleCounterBar(scene, l).gameObject();
    AssembleIntro(scene, l, *gui);
    // Looked up once, so the tagged ball must already be in the scene. AssembleScene builds the
    // field before the screens.
    gui->ball = scene.FindWithTag("Ball");
}
