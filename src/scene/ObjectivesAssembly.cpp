/*
 * Builds the objectives feature: the objectives screen, the rows in the pause menu, the two reward
 * screens and the question on one of them. AssembleObjectives puts the data, the timer and the
 * main script on one holder, links them, then passes the timer to the builders, which give it its
 * texts. The builders return their controllers, and these are wired to the script, the keys and
 * the GOAL button. The level and pause screens come first, because their pieces are used here.
 * Layout reads the places, words and colours from one file.
 */
#include "scene/ObjectivesAssembly.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "autoplay/ObjectiveAutoPlayer.h"
#include "objectives/AskNotification.h"
#include "objectives/Notify.h"
#include "objectives/ObjectiveCatalogue.h"
#include "objectives/ObjectiveOverthrow.h"
#include "objectives/ObjectiveScript.h"
#include "objectives/ObjectiveSixes.h"
#include "objectives/ObjectiveTimer.h"
#include "objectives/SaveObjectiveData.h"
#include "objectives/UIObjectiveScript.h"
#include "objectives/objectiveFingerMovement.h"
#include "objectives/pauseObjective.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/PauseAssembly.h"
#include "scene/ScreensAssembly.h"
#include "ui/CdControl.h"
#include "ui/KeyChoice.h"
#include "ui/LevelGUIControl.h"

namespace {

// Passed to both the objectives screen and the pause rows as tickImage, so the two show the same
// tick.
constexpr const char* TICK = "Glyph_Tick";
constexpr const char* BADGE = "RoundButton_Blue";

// The layout file with its checked readers.
class Layout {
public:
    // The list names the top-level keys the file may hold; a new section has to be added here as
    // well as to the file.
    explicit Layout(Scene& scene) : scene_(scene), file_("objective_screens.json") {
        file_.data().CheckKeys(file_.data().root(), {"comment", "screen", "row", "pauseRows", "reward",
                                                     "finger", "texts", "colours"});
    }

    LayoutBox Rect(const char* section, const char* key) const { return file_.Box(section, key); }
    std::vector<LayoutBox> Rows(const char* section) const {
        // There are three boxes whatever the file holds. When "rows" is missing, is no array or
        // has another length, the fault is reported and default boxes come back, so callers can
        // index 0 to 2 without a check.
        std::vector<LayoutBox> boxes(3);
        const nlohmann::json& s = file_.Section(section);
        if (!s.contains("rows") || !s["rows"].is_array() || s["rows"].size() != 3) {
            file_.data().Report(std::string(section) + ".rows", "needs three places");
            return boxes;
        }
        for (int i = 0; i < 3; ++i) boxes[i] = file_.BoxAt(s["rows"][i], std::string(section) + ".rows");
        return boxes;
    }
    std::string Text(const char* key) const {
        // A missing text gives an empty string, so the element is still built, just without words.
        return file_.data().GetOptional<std::string>(file_.Section("texts"), key, "", "texts");
    }
    Color Colour(const char* key, const char* fallback) const {
        // The fallback is a hex string such as "#14233CE0", whose last two digits are the opacity.
        return file_.data().GetOptional<Color>(file_.Section("colours"), key, Color::FromHex(fallback),
                                               "colours");
    }
    float Number(const char* section, const char* key, float fallback) const {
        return file_.data().GetOptional<float>(file_.Section(section), key, fallback, section);
    }
    Vector2 Screen() const { return scene_.screenSize(); }

private:
    Scene& scene_;
    LayoutFile file_;
};

// Places an element of a full-screen group at its box (screen fractions).
void OnScreen(GameObject& o, LayoutBox b) {
    // An object without a UIRect is left where it is.
    if (auto* r = o.GetComponent<UIRect>()) {
        r->PlaceByFraction(b.x, b.y);
        r->SetSizeByFraction(b.w, b.h);
    }
}

// Places a child at its box, in fractions of the parent's size, from the parent's centre.
void InParent(GameObject& o, LayoutBox b, Vector2 parent) {
    if (auto* r = o.GetComponent<UIRect>()) {
        r->size = {b.w * parent.x, b.h * parent.y};
    }
    // Boxes count from the parent's lower left corner while local positions count from its centre,
    // hence the 0.5: an x of 0.25 in a parent 400 wide gives -100. The position is set even when
    // there is no UIRect to size.
    o.transform.localPosition = {(b.x - 0.5f) * parent.x, (b.y - 0.5f) * parent.y, 0};
}

UIText& Label(UIBuilder& ui, Transform& parent, const std::string& name, const std::string& text, float size,
              Color colour, bool bold = true) {
    // No size is given for the text here; callers that need a box place the label afterwards.
    TextStyle style;
    style.fontSize = size;
    style.bold = bold;
    style.color = colour;
    style.shadow = true;
    return ui.Text(parent, name, text, style);
}

// One objective row: the plate "objective<n>" with its badge, text and bar.
GameObject& Row(UIBuilder& ui, const Layout& l, Transform& parent, int n, Vector2 size, float fontSize) {
    // Inner parts are worked out from the size passed in, so it must match the box the caller
    // places the row at. The corners follow the height: a row 100 high gets a radius of 18.
    UIImage& plate = ui.Image(parent, std::string("objective").append(std::to_string(n)), "", size);
    plate.color = l.Colour("row", "#14233CE0");
    plate.cornerRadius = 0.18f * size.y;
    plate.raycastTarget = false;
    GameObject& row = plate.gameObject();
    const LayoutBox badgeBox = l.Rect("row", "badge");
    // The side comes from the box's height alone, which keeps the badge square in a row of
    // whatever width: 0.7 of a row 100 high gives 70 by 70.
    const float side = badgeBox.h * size.y;
    UIImage& badge = ui.Image(row.transform, "num", BADGE, {side, side});
    badge.preserveAspect = true;
    badge.raycastTarget = false;
    badge.transform().localPosition = {(badgeBox.x - 0.5f) * size.x, (badgeBox.y - 0.5f) * size.y, 0};
    Label(ui, badge.transform(), "digit", std::to_string(n), 0.55f * side, Color::White());
    UIText& text = Label(ui, row.transform, "text", "", fontSize, Color::White());
    text.style.align = TextAlign::Left;
    InParent(text.gameObject(), l.Rect("row", "text"), size);
    const LayoutBox bar = l.Rect("row", "bar");
    UIImage& back = ui.Image(row.transform, "blackBar", "", {bar.w * size.x, bar.h * size.y});
    back.color = l.Colour("barBack", "#000000A0");
    // Half the bar's height as the radius makes its ends fully round. The green bar uses the same
    // figure.
    back.cornerRadius = 0.5f * bar.h * size.y;
    back.raycastTarget = false;
    InParent(back.gameObject(), bar, size);
    // Scaled in x from its left end.
    GameObject& green = ui.Element(row.transform, "greenBar", {bar.w * size.x, bar.h * size.y}, {0, 0.5f});
    auto* fill = green.AddComponent<UIImage>();
    fill->color = l.Colour("bar", "#2EAD4B");
    fill->cornerRadius = 0.5f * bar.h * size.y;
    fill->raycastTarget = false;
    // The green bar's pivot is at its left end, so it is placed by that end and not by its centre.
    // With a bar at x 0.5, 0.6 wide, in a row 400 wide: (0.5 - 0.3 - 0.5) * 400 = -120.
    green.transform.localPosition = {(bar.x - bar.w / 2 - 0.5f) * size.x, (bar.y - 0.5f) * size.y, 0};
    // An x scale of 0 is an empty bar and 1 a full one; a counter at 66 of 150 would need 0.44.
    // The bar keeps its full width as its size, so progress changes the scale alone.
    green.transform.localScale = {0, 1, 1};
    // How far the counter has come, beside the bar ("66/150").
    UIText& count = Label(ui, row.transform, "count", "", fontSize, Color::White());
    count.style.align = TextAlign::Right;
    InParent(count.gameObject(), l.Rect("row", "count"), size);
    return row;
}

UIButton& Button(UIBuilder& ui, Transform& parent, const std::string& name, const std::string& label,
                 Vector2 size, Color colour) {
    UIButton& b = ui.Button(parent, name, label, size);
    // The colour goes on the button's own image; a button without one keeps its look.
    if (auto* face = b.gameObject().GetComponent<UIImage>()) face->color = colour;
    return b;
}

Vector2 SizeOf(const Layout& l, LayoutBox b) {
    // Turns screen fractions into units: a box 0.5 by 0.1 on a 1080 by 1920 screen is 540 by 192.
    return {b.w * l.Screen().x, b.h * l.Screen().y};
}

GameObject& Backdrop(UIBuilder& ui, GameObject& root, Color colour) {
    UIImage& dim = ui.Image(root.transform, "Backdrop", "", {0, 0});
    dim.color = colour;
    // Centred and one full screen in both directions, so it covers everything drawn before it.
    OnScreen(dim.gameObject(), {0.5f, 0.5f, 1, 1});
    return dim.gameObject();
}

UIObjectiveScript& BuildObjectiveScreen(Scene& scene, UIBuilder& ui, const Layout& l, LevelGUIControl* level,
                                        ObjectiveTimer& timer) {
    // The controller lives on its own object and not on the root, so it stays active while the
    // screen is hidden.
    auto* control = scene.CreateObject("UIObjectiveScript").AddComponent<UIObjectiveScript>();
    GameObject& root = ScreenRoot(scene, "ObjectiveScreen");
    control->screen = &root;
    control->tickImage = TICK;
    // Without a level screen these fields keep their defaults and the rest of the screen is still
    // built.
    if (level != nullptr) {
        control->tapButton = level->TapButton;
        control->settingButton = level->SettingPlay;
        control->storeButton = level->StoreButton;
        control->leaderButton = level->LeaderButton;
        control->objectiveButton = level->ObjectiveButton;
    }
    Backdrop(ui, root, l.Colour("backdrop", "#0B1830D8"));
    // SharePanel groups the panel and the body and has no size of its own; the pieces under them
    // are placed by screen fractions.
    GameObject& share = ui.Element(root.transform, "SharePanel", {0, 0});
    UIImage& panel = ui.Panel(share.transform, "Panel", {0, 0});
    // Opaque: the menu under the screen must not show through its rows.
    panel.color.a = 1;
    OnScreen(panel.gameObject(), l.Rect("screen", "panel"));
    GameObject& body = ui.Element(share.transform, "Body", {0, 0});
    // Font sizes are shares of the screen's height, so the text grows with the screen: 0.034 of
    // 1920 is about 65.
    const float h = l.Screen().y;

    UIText& top = ui.Title(body.transform, "topText", l.Text("topText"));
    OnScreen(top.gameObject(), l.Rect("screen", "topText"));
    top.style.fontSize = 0.034f * h;
    UIText& time = Label(ui, body.transform, "time", "", 0.022f * h, l.Colour("gold", "#F7C531"));
    OnScreen(time.gameObject(), l.Rect("screen", "time"));
    // The timer has two texts to fill, one on this screen and one in the pause menu;
    // BuildPauseRows sets the other.
    timer.objectiveTimerText = &time;
    const std::vector<LayoutBox> rows = l.Rows("screen");
    // Rows are numbered from 1 for their names and badges, while the boxes count from 0. The same
    // box gives the row its size and its place, so the inner parts fit.
    for (int n = 1; n <= 3; ++n) {
        GameObject& row = Row(ui, l, body.transform, n, SizeOf(l, rows[n - 1]), 0.021f * h);
        OnScreen(row, rows[n - 1]);
    }
    const LayoutBox rewardBox = l.Rect("screen", "rewardButton");
    UIButton& reward =
        Button(ui, body.transform, "rewardButton", "", SizeOf(l, rewardBox), l.Colour("reward", "#F39C1F"));
    OnScreen(reward.gameObject(), rewardBox);
    ui.FitButton(reward);
    // A square of 0.8 of the button's height. It takes no taps itself, so a press on the gift
    // still reaches the button.
    UIImage& gift = ui.Image(reward.transform(), "Gift", "Glyph_Gift",
                             {0.8f * SizeOf(l, rewardBox).y, 0.8f * SizeOf(l, rewardBox).y});
    gift.raycastTarget = false;
    reward.onClick = [control] { control->ObjectiveRewardButton(); };
    UIText& rewardText = Label(ui, body.transform, "rewardText", "", 0.02f * h, Color::White());
    OnScreen(rewardText.gameObject(), l.Rect("screen", "rewardText"));
    const LayoutBox closeBox = l.Rect("screen", "closeButton");
    UIButton& close =
        Button(ui, body.transform, "closeButton", l.Text("close"), SizeOf(l, closeBox), Palette("grey"));
    OnScreen(close.gameObject(), closeBox);
    ui.FitButton(close);
    close.onClick = [control] { control->ObjectiveCloseButton(); };
    // Kept in the control because AssembleObjectives later hands this button to the keys.
    control->closeButton = &close.gameObject();

    const LayoutBox trophyBox = l.Rect("screen", "trophy");
    UIImage& trophy = ui.Image(body.transform, "trophy", "Glyph_Trophy", SizeOf(l, trophyBox));
    trophy.preserveAspect = true;
    OnScreen(trophy.gameObject(), trophyBox);
    // Of the three lines the first is the large gold one and the other two are small and white.
    // They start hidden, as does the trophy, while the rows start shown.
    for (const char* name : {"trophyTopText", "trophyTopText1", "trophyDownText"}) {
        const bool big = std::string(name) == "trophyTopText";
        UIText& t = Label(ui, body.transform, name, l.Text(name), (big ? 0.032f : 0.02f) * h,
                          big ? l.Colour("gold", "#F7C531") : Color::White());
        OnScreen(t.gameObject(), l.Rect("screen", name));
        t.gameObject().SetActive(false);
    }
    trophy.gameObject().SetActive(false);
    // Hidden once everything is in place; the GOAL button opens the screen through the control.
    root.SetActive(false);
    return *control;
}

pauseObjective& BuildPauseRows(Scene& scene, UIBuilder& ui, const Layout& l, ObjectiveTimer& timer) {
    // The section belongs to the pause menu and is not created, placed or hidden here; rows and
    // plate are added to it.
    GameObject& section = PauseObjectivesSection(scene);
    // Rows, plate and time are measured against the section and not the screen. A section without
    // a UIRect counts as zero in size, which would draw the rows with no extent.
    const Vector2 size =
        section.GetComponent<UIRect>() != nullptr ? section.GetComponent<UIRect>()->size : Vector2{0, 0};
    const float h = l.Screen().y;
    // A plate under the rows, so that they read over the field (a completed row is half clear).
    UIImage& plate = ui.Panel(section.transform, "Plate", {0, 0});
    plate.color.a = 1;
    plate.raycastTarget = false;
    InParent(plate.gameObject(), l.Rect("pauseRows", "plate"), size);
    UIText& time = Label(ui, section.transform, "time", "", 0.02f * h, l.Colour("gold", "#F7C531"));
    InParent(time.gameObject(), l.Rect("pauseRows", "time"), size);
    timer.pauseObjectiveTimerText = &time;
    const std::vector<LayoutBox> rows = l.Rows("pauseRows");
    for (int n = 1; n <= 3; ++n) {
        // The box is a share of the section: 0.9 by 0.25 of a section 600 by 400 gives a row of
        // 540 by 100.
        const Vector2 rowSize{rows[n - 1].w * size.x, rows[n - 1].h * size.y};
        GameObject& row = Row(ui, l, section.transform, n, rowSize, 0.02f * h);
        // Sets the place alone, since Row has already used the size. The centre offset is the one
        // InParent uses.
        row.transform.localPosition = {(rows[n - 1].x - 0.5f) * size.x, (rows[n - 1].y - 0.5f) * size.y, 0};
    }
    // Added after the rows, so they already hang under the section when the component joins it.
    auto* pause = section.AddComponent<pauseObjective>();
    pause->tickImage = TICK;
    return *pause;
}

// The menu's pieces a reward screen puts out of the way.
std::vector<GameObject*> MenuObjects(Scene& scene, LevelGUIControl* level) {
    std::vector<GameObject*> objects;
    // Null pieces are skipped, so users of the list can go through it without checks. FingerPoint
    // is not in the list.
    if (level != nullptr) {
        for (GameObject* o : {level->TapButton, level->SettingPlay, level->StoreButton, level->LeaderButton,
                              level->ObjectiveButton, level->Ticker})
            if (o != nullptr) objects.push_back(o);
    }
    // The bar is looked up once, during the build, so CdControl must be in the scene by then to be
    // included.
    if (auto* cd = scene.FindComponent<CdControl>(); cd != nullptr && cd->bar != nullptr)
        objects.push_back(cd->bar);
    return objects;
}

template <class Screen>
Screen& BuildRewardScreen(Scene& scene, UIBuilder& ui, const Layout& l, const std::string& name,
                          const std::string& icon, const std::string& title, const std::string& line,
                          LevelGUIControl* level) {
    // One builder serves both reward screens. A type used for Screen needs the fields screen,
    // menuObjects, panel and backButton and a method ObjectiveBackButton; what differs between the
    // screens is set by the caller afterwards.
    auto* control = scene.CreateObject(name).AddComponent<Screen>();
    GameObject& root = ScreenRoot(scene, name + "Screen");
    control->screen = &root;
    // The list is taken at build time and kept by the control; a menu piece created later is not
    // in it.
    control->menuObjects = MenuObjects(scene, level);
    Backdrop(ui, root, l.Colour("rewardBackdrop", "#0B183090"));
    UIImage& panel = ui.Panel(root.transform, "panel", {0, 0});
    panel.color.a = 1;
    OnScreen(panel.gameObject(), l.Rect("reward", "panel"));
    control->panel = &panel.gameObject();
    const float h = l.Screen().y;
    UIText& t = ui.Title(root.transform, "Title", title);
    t.style.fontSize = 0.034f * h;
    t.style.color = l.Colour("gold", "#F7C531");
    OnScreen(t.gameObject(), l.Rect("reward", "title"));
    const LayoutBox iconBox = l.Rect("reward", "icon");
    UIImage& picture = ui.Image(root.transform, "Icon", icon, SizeOf(l, iconBox));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    OnScreen(picture.gameObject(), iconBox);
    // AssembleObjectives finds this label by the name "Line" and uses the result without a check,
    // so the name must stay the same in both places.
    UIText& words = Label(ui, root.transform, "Line", line, 0.02f * h, Color::White());
    OnScreen(words.gameObject(), l.Rect("reward", "line"));
    const LayoutBox backBox = l.Rect("reward", "backButton");
    UIButton& back =
        Button(ui, root.transform, "BackButton", l.Text("back"), SizeOf(l, backBox), Palette("green"));
    OnScreen(back.gameObject(), backBox);
    ui.FitButton(back);
    back.onClick = [control] { control->ObjectiveBackButton(); };
    control->backButton = &back.gameObject();
    // Hidden until its control shows it; the objects under it go with it.
    root.SetActive(false);
    return *control;
}

GameObject& BuildQuestion(Scene& scene, UIBuilder& ui, const Layout& l, GameObject& parent) {
    // The controller is on its own object, while the panel it asks with hangs under the reward
    // screen. The panel is therefore seen only while that screen is up as well.
    auto* ask = scene.CreateObject("AskNotification").AddComponent<AskNotification>();
    const LayoutBox box = l.Rect("reward", "question");
    UIImage& panel = ui.Panel(parent.transform, "NotificationObject", {0, 0});
    panel.color.a = 1;
    OnScreen(panel.gameObject(), box);
    const Vector2 size = SizeOf(l, box);
    UIText& q =
        Label(ui, panel.transform(), "Question", l.Text("question"), 0.02f * l.Screen().y, Color::White());
    // The question sits above the centre and the buttons below it. In shares of the panel's width,
    // Yes spans -0.40 to -0.04 and No 0.04 to 0.40, leaving a gap of 0.08.
    q.transform().localPosition = {0, 0.22f * size.y, 0};
    UIButton& yes = Button(ui, panel.transform(), "Yes", l.Text("yes"), {0.36f * size.x, 0.36f * size.y},
                           Palette("green"));
    yes.transform().localPosition = {-0.22f * size.x, -0.2f * size.y, 0};
    yes.onClick = [ask] { ask->YesButton(); };
    UIButton& no =
        Button(ui, panel.transform(), "No", l.Text("no"), {0.36f * size.x, 0.36f * size.y}, Palette("grey"));
    no.transform().localPosition = {0.22f * size.x, -0.2f * size.y, 0};
    no.onClick = [ask] { ask->NoButton(); };
    ask->askingObject = &panel.gameObject();
    // The panel has its own switch, so the reward screen can be up without the question.
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// The arrows and Enter on a screen while it is up: Enter presses the first of its buttons that is up
// unless the arrows chose another.
void KeysFor(GameObject& holder, const GameObject* screen, std::vector<GameObject*> buttons,
             int mainButton = -1) {
    auto* keys = holder.AddComponent<KeyChoice>();
    keys->buttons = std::move(buttons);
    // The index counts in the list passed in, from zero; -1 sets no fixed main button, which
    // leaves Enter with the first one that is up.
    keys->mainButton = mainButton;
    // The screen pointer is copied into the test and read at each key check, so the screen object
    // must live as long as the holder. It is also read without a null check.
    keys->onTop = [screen] { return screen->activeInHierarchy(); };
}

}  // namespace

void AssembleObjectives(Scene& scene, const SceneOptions& options) {
    // A second call does nothing, so the scene gets one set of objectives.
    if (scene.FindComponent<ObjectiveScript>() != nullptr) return;
    const Layout l(scene);
    UIBuilder ui(scene, UIStyle::Load());
    // May be null: the screens are still built, but there is then no GOAL button to wire and no
    // finger to move.
    LevelGUIControl* level = scene.FindComponent<LevelGUIControl>();

    GameObject& holder = scene.CreateObject("Objectives");
    holder.AddComponent<Notify>();
    auto* data = holder.AddComponent<SaveObjectiveData>();
    auto* timer = holder.AddComponent<ObjectiveTimer>();
    auto* script = holder.AddComponent<ObjectiveScript>();
    script->UseCatalogue(ObjectiveCatalogue::Load());
    // The links run both ways: the script knows the data and the timer, and the timer knows the
    // script.
    script->objectiveData = data;
    script->objectiveTimer = timer;
    timer->_objScript = script;

    UIObjectiveScript& screen = BuildObjectiveScreen(scene, ui, l, level, *timer);
    BuildPauseRows(scene, ui, l, *timer);
    auto& sixes = BuildRewardScreen<ObjectiveSixes>(scene, ui, l, "ObjectiveSixes", "Icon_Six",
                                                    l.Text("sixesTitle"), l.Text("sixesLine"), level);
    // The question goes under the screen just built, so BuildRewardScreen has to come first.
    sixes.NotificationObject = &BuildQuestion(scene, ui, l, *sixes.screen);
    // Beside the label, the control gets the line's wordings, so it can change the text without
    // reading the layout file, which is gone after this function.
    sixes.line = sixes.screen->FindDescendant("Line")->GetComponent<UIText>();
    sixes.lineText = l.Text("sixesLine");
    sixes.lineTextOne = l.Text("sixesLineOne");
    sixes.wasText = l.Text("sixesWas");
    auto& overthrow =
        BuildRewardScreen<ObjectiveOverthrow>(scene, ui, l, "ObjectiveOverthrow", "Icon_Coin",
                                              l.Text("overthrowTitle"), l.Text("overthrowLine"), level);
    overthrow.line = overthrow.screen->FindDescendant("Line")->GetComponent<UIText>();
    overthrow.lineText = l.Text("overthrowLine");
    // The script reaches the two gifts through these pointers, so it is linked after both screens
    // exist.
    script->sixGift = &sixes;
    script->overthrowGift = &overthrow;
    // The claim when it is lit, else the way out.
    KeysFor(screen.gameObject(), screen.screen,
            {screen.screen->FindDescendant("rewardButton"), screen.closeButton});
    // Index 2 is the back button, so Enter leaves the screen unless the arrows chose another;
    // answering Yes takes a deliberate choice.
    KeysFor(sixes.gameObject(), sixes.screen,
            {sixes.NotificationObject->FindDescendant("Yes"), sixes.NotificationObject->FindDescendant("No"),
             sixes.backButton},
            2);
    // With a single button and no fixed main one, Enter presses the way back.
    KeysFor(overthrow.gameObject(), overthrow.screen, {overthrow.backButton});

    if (level != nullptr && level->ObjectiveButton != nullptr) {
        objectiveFingerMovement* finger = nullptr;
        if (level->FingerPoint != nullptr) {
            finger = level->FingerPoint->AddComponent<objectiveFingerMovement>();
            // The swing starts from where the layout placed the finger, so that must be done
            // before this: a home x of 100 and a swing of 20 move it between 100 and 120.
            const float home = level->FingerPoint->transform.localPosition.x;
            finger->nearX = home;
            finger->farX = home + l.Number("finger", "swing", 20);
            finger->stepTime = l.Number("finger", "stepTime", 0.15f);
            finger->restTime = l.Number("finger", "restTime", 0.5f);
        }
        if (auto* button = level->ObjectiveButton->GetComponent<UIButton>()) {
            // The handler runs after this function has returned, so it copies plain pointers to
            // the screen's control and the finger; both belong to the scene.
            UIObjectiveScript* s = &screen;
            button->onClick = [s, finger] {
                // The finger is put away before the screen opens. It is null when the level screen
                // has no FingerPoint, and the button then just opens the screen.
                if (finger != nullptr) finger->DeactivateFinger();
                s->ObjectiveOpenButton();
            };
        }
    }
    if (options.autoplay) {
        // Made last because it is handed the finished screens and the question's Yes button to
        // press by itself. Without the autoplay option no such object exists.
        auto* hand = scene.CreateObject("ObjectiveAutoPlayer").AddComponent<ObjectiveAutoPlayer>();
        hand->screen = &screen;
        hand->sixes = &sixes;
        hand->overthrow = &overthrow;
        if (sixes.NotificationObject != nullptr)
            hand->questionYes = sixes.NotificationObject->FindDescendant("Yes");
    }
}
