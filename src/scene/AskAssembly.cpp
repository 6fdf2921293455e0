/*
 * Builds a yes/no question panel that serves three questions: quit, learn and replay. One set of
 * elements is shared, and the wording of each question is stored in AskPanel, which also receives
 * the answer from either button. KeyChoice offers the same two buttons to the keyboard.
 */
#include "scene/AskAssembly.h"
#include "scene/LayoutFile.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/PanelLayout.h"
#include "ui/AskPanel.h"
#include "ui/KeyChoice.h"

void AssembleAskPanel(Scene& scene) {
    PanelLayout l(scene);
    // The controller lives on a holder that is always up, so that it hears the back key.
    GameObject& holder = scene.CreateObject("AskPanel");
    auto* ask = holder.AddComponent<AskPanel>();
    GameObject& root = l.Root("Ask");
    Transform& r = root.transform;
    ask->root = &root;
    // One key names three texts: "quit" reads "quit", "quitYes" and "quitNo". The words AskPanel
    // already holds are the fallbacks, and each result is built in full before it replaces them.
    const auto words = [&l](const char* key, const AskPanel::Words& fallback) {
        const std::string k(key);
        return AskPanel::Words{l.Text(key, fallback.line.c_str()),
                               l.Text((k + "Yes").c_str(), fallback.yes.c_str()),
                               l.Text((k + "No").c_str(), fallback.no.c_str())};
    };
    ask->quit = words("quit", ask->quit);
    ask->learn = words("learn", ask->learn);
    ask->replay = words("replay", ask->replay);
    l.Backdrop(r);
    l.Plate(r, "Plate", "ask.plate", Color::FromHex("#14233CFF"));
    // The question starts empty because its words depend on which of the three is asked.
    ask->line = &l.Label(r, "Question", "", "ask.line", 32, Palette("gold")).gameObject();
    UIButton& yes =
        l.Button(r, "YesButton", "YES", "ask.yes", Palette("green"), [ask] { ask->Answer(true); });
    UIButton& no = l.Button(r, "NoButton", "NO", "ask.no", Palette("grey"), [ask] { ask->Answer(false); });
    // Caps both labels at 24 so neither answer outgrows the other's limit: a size of 30 becomes
    // 24, while 20 stays. A button may have no label, hence the check here and the null fields
    // below.
    for (UIButton* b : {&yes, &no}) {
        if (UIText* label = UIBuilder::LabelOf(*b))
            label->style.fontSize = std::min(label->style.fontSize, 24.0f);
    }
    ask->yesButton = &yes.gameObject();
    ask->noButton = &no.gameObject();
    ask->yesLabel = UIBuilder::LabelOf(yes) != nullptr ? &UIBuilder::LabelOf(yes)->gameObject() : nullptr;
    ask->noLabel = UIBuilder::LabelOf(no) != nullptr ? &UIBuilder::LabelOf(no)->gameObject() : nullptr;
    // By keys: the arrows go between the answers, Enter takes the ringed one (yes while none is).
    auto* keys = holder.AddComponent<KeyChoice>();
    // The order matters: mainButton is an index into this list, so 0 stands for yes.
    keys->buttons = {&yes.gameObject(), &no.gameObject()};
    keys->mainButton = 0;
    // KeyChoice sits on the holder, which stays up while the panel is hidden, so it has to ask
    // whether the panel is shown.
    keys->onTop = [ask] { return ask->shown(); };
}
