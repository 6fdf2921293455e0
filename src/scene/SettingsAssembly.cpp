/*
 * Builds the settings panel once, while the scene is put together: a drawn root with its title,
 * toggle rows and buttons, and a separate holder object with the components that run it. The
 * presses go to the GUI, the HUD or the panel's own control. The GUI and the HUD are looked up
 * once here, so they must exist before AssembleSettings runs, while the ask panel and the back
 * key's control are looked up at the press. Last, the panel is handed the level screen's pieces
 * and bars that it covers.
 */
#include "scene/SettingsAssembly.h"

#include "autoplay/PanelsAutoPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "scene/LayoutFile.h"
#include "scene/PanelLayout.h"
#include "ui/AndroidBackButton.h"
#include "ui/AskPanel.h"
#include "ui/CdControl.h"
#include "ui/GUIControl.h"
#include "ui/HUDControl.h"
#include "ui/KeyChoice.h"
#include "ui/LevelGUIControl.h"
#include "ui/PanelControl.h"
#include "ui/SettingPanelControl.h"
#include "ui/TextScaler.h"

namespace {

const Color PLATE = Color::FromHex("#14233CFF");

// The back key's action for the state the panel set when it opened: the back buttons do the same.
void PressBack(Scene& scene) {
    // The state is read at the press, not at assembly, so one function serves both BACK buttons
    // and the tutorial's replay. Without an AndroidBackButton in the scene a press does nothing.
    if (auto* back = scene.FindComponent<AndroidBackButton>()) back->SwitchState(back->GetCurrentState());
}

}  // namespace

void AssembleSettings(Scene& scene, const SceneOptions& options) {
    // The layout lives only until this function returns, so the button actions hold component
    // pointers and the scene, not the layout.
    PanelLayout l(scene);
    auto* gui = scene.FindComponent<GUIControl>();
    GameObject& holder = scene.CreateObject("SettingPanel");
    auto* settings = holder.AddComponent<SettingPanelControl>();
    auto* scaler = holder.AddComponent<TextScaler>();
    // The component's own scale is the fallback, so a layout without largerText leaves it as it
    // was.
    scaler->scale = l.data().Get<float>(l.data().root(), "largerText", scaler->scale);
    if (gui != nullptr) gui->SettingPanel = &holder;

    GameObject& root = l.Root("Settings");
    Transform& r = root.transform;
    settings->panel = &root;
    l.Backdrop(r);
    l.Plate(r, "Plate", "settings.plate", PLATE);
    l.Label(r, "Title", "SETTINGS", "settings.title", 44, Palette("gold"));

    // Each setting: its name, and a pair of buttons of which the one for the present value shows.
    HUDControl* hud = scene.FindComponent<HUDControl>();
    // on and off are the addresses of SettingPanelControl's fields, so that the loop below can
    // store the buttons it makes straight into the panel.
    struct Row {
        const char* label;
        const char* box;
        const char* onText;
        const char* offText;
        GameObject** on;
        GameObject** off;
        std::function<void()> pressOn;
        std::function<void()> pressOff;
    };
    // A button shows the present value, so its press asks for the opposite one: ON of REDUCE
    // MOTION calls ToggleMotion(false), and LEFT of BUTTON SIDE calls ToggleRIGHT. A new row must
    // keep this crossing.
    const Row rows[] = {
        {"SOUND", "settings.mute", "ON", "OFF", &settings->MuteON, &settings->MuteOFF,
         [gui] {
             if (gui) gui->MuteOn();
         },
         [gui] {
             if (gui) gui->MuteOff();
         }},
        {"SHAKE FOR SIX", "settings.shake", "ON", "OFF", &settings->ShakeON, &settings->ShakeOFF,
         [gui] {
             if (gui) gui->ShakeOn();
         },
         [gui] {
             if (gui) gui->ShakeOff();
         }},
        // The HUD keeps the dive button's and the sides' stored values; the panel shows them.
        {"DIVE BUTTON", "settings.dive", "SHOWN", "HIDDEN", &settings->DiveON, &settings->DiveOFF,
         [gui, hud] {
             if (gui) gui->DiveOn();
             if (hud) hud->OnOffDiveButton();
         },
         [gui, hud] {
             if (gui) gui->DiveOff();
             if (hud) hud->OnOffDiveButton();
         }},
        {"BUTTON SIDE", "settings.side", "LEFT", "RIGHT", &settings->ToggleON, &settings->ToggleOFF,
         [gui, hud] {
             if (gui) gui->ToggleRIGHT();
             if (hud) hud->ToggleLeftRight();
         },
         [gui, hud] {
             if (gui) gui->ToggleLEFT();
             if (hud) hud->ToggleLeftRight();
         }},
        {"REDUCE MOTION", "settings.motion", "ON", "OFF", &settings->MotionON, &settings->MotionOFF,
         [settings] { settings->ToggleMotion(false); }, [settings] { settings->ToggleMotion(true); }},
        {"LARGER TEXT", "settings.text", "ON", "OFF", &settings->TextON, &settings->TextOFF,
         [settings] { settings->ToggleLargerText(false); }, [settings] { settings->ToggleLargerText(true); }},
    };
    // By keys: the arrows go down the toggles and the buttons under them, Enter presses the ringed one
    // (BACK while none is).
    auto* keys = holder.AddComponent<KeyChoice>();
    for (const Row& row : rows) {
        const std::string box = row.box;
        l.Label(r, std::string(row.label) + "Label", row.label, box + "Label", 28, Color::White());
        // substr(9) drops the nine characters of "settings.", so settings.mute names its objects
        // muteON and muteOFF. A row's box must start with that prefix, and the layout needs a
        // matching entry for the words, such as settings.muteLabel.
        UIButton& on = l.Button(r, box.substr(9) + "ON", row.onText, box, Palette("green"), row.pressOn);
        UIButton& off = l.Button(r, box.substr(9) + "OFF", row.offText, box, Palette("grey"), row.pressOff);
        *row.on = &on.gameObject();
        *row.off = &off.gameObject();
        keys->buttons.push_back(&on.gameObject());
        keys->buttons.push_back(&off.gameObject());
        // Both buttons lie in the same box, so one starts hidden. Both are in the key list, as
        // either may be the one that shows later.
        off.gameObject().SetActive(false);
    }

    UIButton& credits =
        l.Button(r, "CreditButton", "CREDITS", "settings.credits", Palette("buttonBlue"), [gui] {
            if (gui) gui->CreditButton();
        });
    UIButton& feedback =
        l.Button(r, "FeedBackButton", "FEEDBACK", "settings.feedback", Palette("buttonBlue"), [gui] {
            if (gui) gui->FeedBackButton();
        });
    UIButton& reset =
        l.Button(r, "ResetButton", "REPLAY THE TUTORIAL", "settings.reset", Palette("orange"), [gui, &scene] {
            if (gui == nullptr) return;
            const auto replay = [gui, &scene] {
                // The reset runs before the panel is left. The action is handed on to the ask
                // panel, so it holds what it needs itself and nothing local to this press.
                gui->ResetButton();
                // Back to the screen the settings were opened from, as the back key would go.
                PressBack(scene);
            };
            // It starts the lessons again from the first: asked first, as a stray press would lose the over.
            if (auto* ask = scene.FindComponent<AskPanel>()) {
                ask->Ask(ask->replay, replay, nullptr);
            } else {
                replay();
            }
        });
    UIButton& backPlay =
        l.Button(r, "BackPlay", "BACK", "settings.back", Palette("green"), [&scene] { PressBack(scene); });
    UIButton& backOver =
        l.Button(r, "BackOver", "BACK", "settings.back", Palette("green"), [&scene] { PressBack(scene); });
    settings->BackPlay = &backPlay.gameObject();
    settings->BackOver = &backOver.gameObject();
    for (UIButton* b : {&credits, &feedback, &reset, &backPlay, &backOver})
        keys->buttons.push_back(&b->gameObject());
    // The six rows take indexes 0 to 11, then come credits 12, feedback 13, reset 14, backPlay 15
    // and backOver 16, so 17 - 2 = 15 is backPlay. Buttons added after the two BACKs would shift
    // this.
    keys->mainButton = static_cast<int>(keys->buttons.size()) - 2;
    keys->onTop = [&root, &scene] {
        const auto* back = scene.FindComponent<IAndroidBackButton>();
        // With no back control the state counts as SETTING_PLAY, so the root's visibility alone
        // decides.
        const int state = back != nullptr ? back->GetCurrentState() : IAndroidBackButton::SETTING_PLAY;
        return root.activeInHierarchy() &&
               (state == IAndroidBackButton::SETTING_PLAY || state == IAndroidBackButton::SETTING_OVER);
    };

    // What the panel covers on the level screen.
    if (LevelGUIControl* level = scene.FindComponent<LevelGUIControl>()) {
        // These pointers are copied once, so the level screen must have its buttons before this
        // runs.
        settings->StoreButton = level->StoreButton;
        settings->LeaderButton = level->LeaderButton;
        settings->SettingButton = level->SettingPlay;
        settings->TapTap = level->TapButton;
        settings->Ticker = level->Ticker;
        settings->ObjectiveButton = level->ObjectiveButton;
    }
    if (hud != nullptr) settings->Hud = hud->hud;
    if (auto* cd = scene.FindComponent<CdControl>()) settings->Cd = cd->bar;
    if (auto* overlay = scene.FindComponent<PanelControl>()) settings->Panel = overlay->overlay;

    if (options.autoplay) scene.CreateObject("PanelsAutoPlayer").AddComponent<PanelsAutoPlayer>();
}
