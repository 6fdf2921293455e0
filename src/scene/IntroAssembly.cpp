/*
 * Builds two full-screen layers with the same title and subtitle, one half see-through and one
 * without transparency, and hands both to the GUIControl. They are created hidden, so nothing
 * appears until a layer is activated through the pointers stored there.
 */
#include "scene/IntroAssembly.h"

#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"
#include "scene/ScreensLayout.h"
#include "ui/GUIControl.h"
#include "ui/ShowOnce.h"

using namespace ScreenPieces;

void AssembleIntro(Scene& scene, ScreensLayout& l, GUIControl& gui) {
    GameObject& root = ScreenRoot(scene, "Intro");
    for (const char* name : {"IntroQuad", "SplashScreen"}) {
        UIImage& quad = l.ui().Image(T(root), name, "", {0, 0});
        // The last two digits are the alpha: 80 is 128 of 255, about half, so what lies behind
        // IntroQuad shows through.
        quad.color = Color::FromHex(std::string(name) == "IntroQuad" ? "#0B183080" : "#0B1830");
        if (auto* r = quad.gameObject().GetComponent<UIRect>()) {
            r->PlaceByFraction(0.5f, 0.5f);
            r->SetSizeByFraction(1, 1);
        }
        UIText& title = l.ui().Title(T(quad), "Title", "ZINTARA");
        title.style.fontSize = 84;
        title.style.color = Palette("gold");
        title.transform().localPosition = {0, 0.1f * scene.screenSize().y, 0};
        UIText& subtitle =
            l.Label(T(quad), "Subtitle", "ARCADE CRICKET", 30, {0, 0.03f * scene.screenSize().y});
        // The title card is seen once a launch: before PLAY AGAIN's new game the backdrop is bare.
        if (std::string(name) == "IntroQuad") {
            // ShowOnce sits on the two texts and not on the quad, so the backdrop can come back
            // without them.
            title.gameObject().AddComponent<ShowOnce>();
            subtitle.gameObject().AddComponent<ShowOnce>();
        }
        quad.gameObject().SetActive(false);
        (std::string(name) == "IntroQuad" ? gui.IntroQuad : gui.SplashScreen) = G(quad);
    }
    l.Box("intro.title");
    l.Box("intro.subtitle");
}
