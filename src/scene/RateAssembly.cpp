/*
 * Builds the rate prompt hidden and ties it to the controllers already in the scene. GUIControl
 * and the game-over screen both receive its root, and the prompt takes its addresses from
 * GUIControl. The buttons pass their presses to GUIControl, while FeedBackControl holds the
 * widgets and the three sets of words to put in them.
 */
#include "scene/RateAssembly.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/PanelLayout.h"
#include "ui/FeedBackControl.h"
#include "ui/GUIControl.h"
#include "ui/GameOverGUIControl.h"

void AssembleRatePrompt(Scene& scene) {
    PanelLayout l(scene);
    // The prompt's own root: it is the object the game-over screen shows, and its controller.
    GameObject& root = l.Root("RatePrompt");
    Transform& r = root.transform;
    auto* prompt = root.AddComponent<FeedBackControl>();
    auto* gui = scene.FindComponent<GUIControl>();
    // The addresses are read once, so GUIControl must exist and have them set before this runs.
    // Without it the prompt is still built, but its buttons do nothing.
    if (gui != nullptr) {
        gui->FeedBack = &root;
        prompt->storeUrl = gui->storeUrl;
        prompt->supportEmail = gui->supportEmail;
        prompt->supportPage = gui->supportPage;
    }
    if (auto* over = scene.FindComponent<GameOverGUIControl>()) over->Feedback = &root;

    l.Backdrop(r);
    UIImage& plate = l.Plate(r, "Panel", "rate.plate", Color::FromHex("#14233CFF"));
    prompt->Panel = &plate.gameObject();
    prompt->Slide = &root;
    // The line starts empty; its wording comes from the sets in words.
    prompt->textline = &l.Label(r, "textline", "", "rate.line", 32, Palette("gold")).gameObject();
    UIButton& yes = l.Button(r, "YesButton", "YES", "rate.yes", Palette("green"), [gui] {
        if (gui) gui->FeedBackYes();
    });
    UIButton& no = l.Button(r, "NoButton", "NO", "rate.no", Palette("grey"), [gui] {
        if (gui) gui->FeedBackNo();
    });
    // The longest answer ("WRITE TO US", "NOT REALLY") fits its button at this size.
    for (UIButton* b : {&yes, &no}) {
        // Only lowers the size: a label already at 20 stays at 20, one at 40 drops to 24. The
        // sizing is done once, for the longest words, because the labels change later.
        if (UIText* label = UIBuilder::LabelOf(*b))
            label->style.fontSize = std::min(label->style.fontSize, 24.0f);
    }
    prompt->yesButton = &yes.gameObject();
    prompt->noButton = &no.gameObject();
    // A button without a label leaves this null instead of failing here.
    prompt->yesLabel = UIBuilder::LabelOf(yes) != nullptr ? &UIBuilder::LabelOf(yes)->gameObject() : nullptr;
    prompt->noLabel = UIBuilder::LabelOf(no) != nullptr ? &UIBuilder::LabelOf(no)->gameObject() : nullptr;
    // One entry for each question, in the order rate1, rate2, rate3, each holding the question,
    // the yes label and the no label. The capitals are fallbacks for texts missing from
    // panels.json.
    prompt->words = {
        FeedBackControl::Words{l.Text("rate1", "ENJOYING ZINTARA?"), l.Text("rate1Yes", "YES"),
                               l.Text("rate1No", "NO")},
        FeedBackControl::Words{l.Text("rate2", "WOULD YOU RATE IT?"), l.Text("rate2Yes", "RATE NOW"),
                               l.Text("rate2No", "NO, THANKS")},
        FeedBackControl::Words{l.Text("rate3", "TELL US WHAT TO MEND?"), l.Text("rate3Yes", "WRITE TO US"),
                               l.Text("rate3No", "NO, THANKS")}};
}
