/*
 * Shows a small notice over an otherwise empty scene and loops until the player leaves or a
 * requested screenshot is taken. The widgets are built once on a canvas, which the window's
 * overlay callback draws at each render. Input and the button only end the loop; the result is an
 * exit code for the caller.
 */
#include "app/SaveInUseScreen.h"

#include <SDL.h>

#include <cctype>

#include "app/CommandLine.h"
#include "platform/render/Window.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIText.h"

namespace {

// The panel and its parts, as fractions of the canvas (an error screen of its own, outside the game's
// layout).
constexpr float PANEL_WIDTH = 0.86f;
constexpr float PANEL_HEIGHT = 0.42f;
constexpr float TITLE_Y = 0.62f;
constexpr float BODY_Y = 0.5f;
constexpr float BUTTON_Y = 0.36f;
constexpr float BUTTON_WIDTH = 0.4f;
constexpr float BUTTON_HEIGHT = 0.075f;

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int SaveInUseScreen::Run(Window& window, const Options& options, const std::string& holder) {
    Scene scene(1);
    window.Attach(scene);
    const Vector2 canvasSize = window.canvasSize();
    UIBuilder ui(scene, UIStyle::Load());
    UICanvas& canvas = ui.Canvas();
    Transform& root = canvas.transform();

    UIImage& panel = ui.Panel(root, "Panel", {canvasSize.x * PANEL_WIDTH, canvasSize.y * PANEL_HEIGHT});
    panel.gameObject().GetComponent<UIRect>()->PlaceByFraction(0.5f, 0.5f);
    UIText& title = ui.Title(root, "Title", "SAVE IN USE");
    title.gameObject().GetComponent<UIRect>()->PlaceByFraction(0.5f, TITLE_Y);
    TextStyle body;
    body.fontSize = ui.style().bodyFontSize;
    body.color = ui.style().textColor;
    // The text wraps at 0.86 * 0.9 = 0.774 of the canvas width, which leaves a margin inside the
    // panel.
    body.maxWidth = canvasSize.x * PANEL_WIDTH * 0.9f;
    UIText& text = ui.Text(root, "Reason",
                           "ANOTHER COPY OF THE GAME IS PLAYING ON THIS SAVE: " + Upper(holder) +
                               ". CLOSE IT, THEN START AGAIN.",
                           body);
    text.gameObject().GetComponent<UIRect>()->PlaceByFraction(0.5f, BODY_Y);
    bool quit = false;
    UIButton& button =
        ui.Button(root, "Quit", "QUIT", {canvasSize.x * BUTTON_WIDTH, canvasSize.y * BUTTON_HEIGHT});
    button.gameObject().GetComponent<UIRect>()->PlaceByFraction(0.5f, BUTTON_Y);
    button.onClick = [&quit] { quit = true; };

    UIRenderer renderer(window.sdl(), window.textures());
    // The callback refers to the local renderer and canvas, so each way out of this function
    // clears it before they are destroyed.
    window.SetOverlay([&](ScreenPainter&) { renderer.Draw(canvas); });
    const bool shooting = !options.screenshot.empty();
    // Each pass advances the scene by one fixed frame, whatever time really went by, so a
    // screenshot time counts frames.
    constexpr float FRAME = 1.0f / FRAME_RATE;
    while (!quit && window.PumpEvents(scene)) {
        const Input& input = scene.input();
        if (input.keyDown(Key::Enter) || input.backKey()) quit = true;
        scene.Step(FRAME);
        window.Render(scene);
        // The small tolerance keeps rounding in the summed frame times from delaying the picture
        // by a frame. Without a requested time the first frame is taken.
        if (shooting && scene.time().time >= options.screenshotAt.value_or(0) - 1e-9) {
            // Saved after Render and before Present, while the drawn frame is still the current
            // one.
            const bool saved = window.SavePng(options.screenshot);
            window.Present();
            window.SetOverlay({});
            return saved ? 2 : 1;
        }
        window.Present();
    }
    window.SetOverlay({});
    return 2;
}
