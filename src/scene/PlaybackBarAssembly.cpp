/*
 * Lays out the playback controls on a canvas of their own and returns pointers to them in a
 * PlaybackBar. The texts and colours the caller needs for later changes, such as play against
 * pause or a chosen speed, are read from playback.json once and carried in the same struct. No
 * button gets an action here. KeyChoice is given the same buttons, so keys and touches reach one
 * set of controls.
 */
#include "scene/PlaybackBarAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/BannerPieces.h"
#include "scene/LayoutFile.h"
#include "scene/ScreensLayout.h"
#include "ui/KeyChoice.h"

using namespace BannerPieces;

namespace {

// The size of 1 by 1 only lasts until Place applies the box, which has to come before FitButton so
// that it works on the real size.
UIButton& BarButton(UIBuilder& ui, Transform& parent, const char* name, const std::string& label,
                    LayoutBox box, Color colour) {
    UIButton& b = ui.Button(parent, name, label, {1, 1});
    if (auto* face = b.gameObject().GetComponent<UIImage>()) face->color = colour;
    Place(b.gameObject(), box);
    ui.FitButton(b);
    ScreenPieces::PressedLook(b);
    return b;
}

}  // namespace

PlaybackBar AssemblePlaybackBar(Scene& scene) {
    UIBuilder ui(scene, UIStyle::Load());
    const LayoutFile layout("playback.json");
    PlaybackBar bar;
    bar.canvas = &ui.Canvas("PlaybackCanvas");
    // Taken from the canvas's own object, so the caller can drive this bar's input apart from that
    // of the run beneath it.
    bar.events = bar.canvas->gameObject().GetComponent<UIEventSystem>();
    GameObject& screen = FullScreen(ui, bar.canvas->transform(), "Playback");
    Transform& s = screen.transform;
    UIImage& plate = Plain(ui, s, "Bar", layout.Colour("colours", "bar"), layout.Box("bar"), 0);
    // The plate is only a background, so touches on it are not caught here.
    plate.raycastTarget = false;

    bar.pauseText = layout.Text("texts", "pause");
    bar.playText = layout.Text("texts", "play");
    bar.playingText = layout.Text("texts", "playing");
    bar.pausedText = layout.Text("texts", "paused");
    bar.endedText = layout.Text("texts", "ended");
    bar.button = layout.Colour("colours", "button");
    bar.chosen = layout.Colour("colours", "chosen");

    bar.pause = &BarButton(ui, s, "Pause", bar.pauseText, layout.Box("pause"), bar.button);
    bar.pauseLabel = UIBuilder::LabelOf(*bar.pause);
    // The speed labels are a list in the file, matched to the buttons by position.
    const std::vector<std::string> speeds = layout.Texts("texts", "speeds");
    const char* const names[] = {"Speed1", "Speed2", "Speed4"};
    const char* const boxes[] = {"speed1", "speed2", "speed4"};
    for (size_t i = 0; i < bar.speeds.size(); ++i) {
        // A list shorter than the buttons leaves the rest blank: with two texts the third button
        // is still made, placed and stored, so the pointers below stay valid.
        const std::string label = i < speeds.size() ? speeds[i] : std::string();
        bar.speeds[i] = &BarButton(ui, s, names[i], label, layout.Box(boxes[i]), bar.button);
        // The face is kept beside its button so that the speed in use can be recoloured without
        // looking the image up again.
        bar.speedFaces[i] = bar.speeds[i]->gameObject().GetComponent<UIImage>();
    }
    bar.back = &BarButton(ui, s, "Back", layout.Text("texts", "back"), layout.Box("back"),
                          layout.Colour("colours", "back"));
    // The line has a plate of its own: the run's own texts (the ticker) pass behind it.
    Plain(ui, s, "StateBack", layout.Colour("colours", "stateBack"), layout.Box("stateBack"),
          layout.Box("stateBack").h * scene.screenSize().y / 2)
        .raycastTarget = false;
    // Starts with the playing text, to agree with the pause button, which starts with the pause
    // label.
    bar.state = &Label(ui, s, "State", bar.playingText, layout.Box("state"), layout.Number("", "stateSize"),
                       layout.Colour("colours", "state"));

    // The arrows ring the buttons from left to right and Enter (a pad's A) presses the ringed one, or
    // pause while none is.
    auto* keys = screen.AddComponent<KeyChoice>();
    // The order here is the order the ring moves in: 0 is pause, 1 to 3 are the speeds, 4 is back.
    keys->buttons = {&bar.pause->gameObject(), &bar.speeds[0]->gameObject(), &bar.speeds[1]->gameObject(),
                     &bar.speeds[2]->gameObject(), &bar.back->gameObject()};
    // An index into the list above, so moving pause within it means changing this too.
    keys->mainButton = 0;
    // The bar counts as the top screen at all times, so its keys are not held back by another
    // panel.
    keys->onTop = [] { return true; };
    bar.keys = keys;
    return bar;
}
