/*
 * Builds the store: the team and dive strips inside the scroll panel's store panel, the new-item
 * screen, the offer and its celebration. AssembleStore creates one StoreControl, and the builders
 * hang their controls, screens and focus plates on it, while button presses go back through it or
 * through the control of the strip or pop-up. Boxes, numbers and many of the words come from
 * data/store.json, with boxes given as screen fractions that Builder turns into positions and
 * sizes. The GUI, level and panel objects must exist before this runs, as their pointers are read
 * once. The parts that depend on a missing panel are left out, while the pop-ups are built in any
 * case.
 */
#include "scene/StoreAssembly.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/StoreAutoPlayer.h"
#include "core/Store.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/InputRecording.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/ScreensAssembly.h"
#include "store/DiveGen.h"
#include "store/StoreControl.h"
#include "store/StoreItemControl.h"
#include "store/StorePushControl.h"
#include "store/StorePushItem.h"
#include "store/TeamGen.h"
#include "store/storeVersionScript.h"
#include "ui/GUIControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/ScrollPanelControl.h"
#include "ui/SlidePanelControl.h"

namespace {

// The alpha A8 is 168 of 255, so about a third of the screen below still shows through.
const Color VEIL = Color::FromHex("#000000A8");
const Color VERSION_COLOUR = Color::FromHex("#8FA3C4");

// data/store.json: boxes as fractions of the screen (centre x, centre y, width, height), a few
// numbers and the buttons' words.
class StoreLayout {
public:
    StoreLayout() : file_("store.json") {}

    LayoutBox Rect(const char* key) const { return file_.Box(key); }
    // A key absent from the file gives the caller's fallback, so the number at each call is the
    // working default.
    float Number(const char* key, float fallback) const { return file_.data().Get<float>(key, fallback); }
    Color Colour(const char* key, const char* fallback) const {
        return file_.data().Get<Color>(key, Color::FromHex(fallback));
    }
    // The words are read from the file's "labels" section, not from its root as the numbers and
    // colours are.
    std::string Words(const char* key, const char* fallback) const {
        return file_.data().Get<std::string>(file_.Section("labels"), key, fallback);
    }

private:
    LayoutFile file_;
};

// Builds the store's screens in screen fractions under full-screen groups.
class Builder {
public:
    // The scene and the layout are held by reference, so both must outlive the builder;
    // AssembleStore declares the layout first for that reason. The style is loaded once and shared
    // by what this builder makes.
    Builder(Scene& scene, const StoreLayout& layout)
        : scene_(scene), l_(layout), ui_(scene, UIStyle::Load()) {}

    UIBuilder& ui() { return ui_; }
    Vector2 Screen() const { return scene_.screenSize(); }
    // Turns a box's fractions into a size: 0.5 by 0.1 on a 1080x1920 screen gives 540 by 192.
    Vector2 Size(const char* key) const {
        const LayoutBox b = l_.Rect(key);
        return {b.w * Screen().x, b.h * Screen().y};
    }

    // A group the size of the screen whose origin is the screen's bottom-left corner, under a parent
    // whose pivot is at screen point origin.
    GameObject& FullScreen(Transform& parent, const char* name, Vector2 origin = {}) {
        GameObject& o = ui_.Element(parent, name, Screen(), {0, 0});
        // Moving back by the parent's pivot puts this group's origin on the screen's corner. With
        // a parent at (540, 960) the group sits at (-540, -960), so a child placed at (540, 960)
        // lands on the parent's pivot.
        o.transform.localPosition = {-origin.x, -origin.y, 0};
        return o;
    }
    // Puts an element's pivot at its box's centre, measured from the parent's origin, so the
    // parent should be a FullScreen group or share its origin. restScale only enlarges the size: a
    // box 300 wide with 0.75 gets 400, which shows as 300 once its control has scaled it to three
    // quarters. The scale itself is not set here.
    GameObject& Place(GameObject& o, const char* key, float restScale = 1) {
        const LayoutBox b = l_.Rect(key);
        o.transform.localPosition = {b.x * Screen().x, b.y * Screen().y, 0};
        if (auto* r = o.GetComponent<UIRect>())
            r->size = {b.w * Screen().x / restScale, b.h * Screen().y / restScale};
        return o;
    }
    UIImage& Plate(Transform& parent, const char* name, const char* key, Color colour, bool blocks = false) {
        // The size {1, 1} here and in the methods below is a filler that Place overwrites from the
        // layout.
        UIImage& image = ui_.Image(parent, name, "", {1, 1});
        image.color = colour;
        image.cornerRadius = 16;
        // With blocks false, touches pass through to what lies under the plate.
        image.raycastTarget = blocks;
        Place(image.gameObject(), key);
        return image;
    }
    // A panel of the house look, opaque: the screens below must not show through the store.
    UIImage& Panel(Transform& parent, const char* key) {
        UIImage& panel = ui_.Panel(parent, "Panel", {1, 1});
        panel.color.a = 1;
        Place(panel.gameObject(), key);
        return panel;
    }
    // The pivot at the bottom-left corner makes a veil at the group's origin cover the whole
    // screen. Build it before the panel and buttons of its screen, since later siblings are drawn
    // over it.
    UIImage& Veil(Transform& parent) {
        UIImage& veil = ui_.Image(parent, "Veil", "", Screen());
        veil.color = VEIL;
        if (auto* r = veil.gameObject().GetComponent<UIRect>()) r->pivot = {0, 0};
        return veil;
    }
    UIImage& Picture(Transform& parent, const char* name, const std::string& picture, const char* key,
                     float restScale = 1) {
        UIImage& image = ui_.Image(parent, name, picture, {1, 1});
        image.preserveAspect = true;
        // A picture takes no touches, so it can't steal a press or a drag from the strip or button
        // it overlaps.
        image.raycastTarget = false;
        Place(image.gameObject(), key, restScale);
        return image;
    }
    UIText& Text(Transform& parent, const char* name, const std::string& text, const char* key, float size,
                 Color colour = Color::White()) {
        // The common style of the store's texts. A caller that changes it afterwards must fit the
        // text again, as the fit below is made with these values.
        TextStyle style;
        style.fontSize = size;
        style.bold = true;
        style.color = colour;
        style.shadow = true;
        style.lineSpacing = 1.1f;
        UIText& t = ui_.Text(parent, name, text, style, {1, 1});
        Place(t.gameObject(), key);
        // Long lines break inside their box, between words: a long team name shrinks instead.
        t.FitWidth(Size(key).x);
        return t;
    }
    UIButton& Button(Transform& parent, const char* name, const std::string& label, const char* key,
                     Color colour) {
        UIButton& b = ui_.Button(parent, name, label, {1, 1});
        Place(b.gameObject(), key);
        // Place comes first, so that the button is fitted at its real size and not at the filler
        // one. The font size and the face colour are set after the fit, so that the layout's
        // number and the caller's colour are what stays.
        ui_.FitButton(b);
        if (UIText* text = UIBuilder::LabelOf(b)) text->style.fontSize = l_.Number("buttonFontSize", 26);
        if (auto* face = b.gameObject().GetComponent<UIImage>()) face->color = colour;
        return b;
    }

private:
    Scene& scene_;
    const StoreLayout& l_;
    UIBuilder ui_;
};

// A null parent gives null, so lookups can be chained without a check at each step.
GameObject* Find(GameObject* under, const char* name) {
    return under != nullptr ? under->FindDescendant(name) : nullptr;
}

// The menus' store buttons open the store through its control.
void BindStoreButton(GameObject* button, StoreControl* store) {
    if (button == nullptr) return;
    // Replaces the action the menu gave its button. The pointer stays good because the
    // StoreControl belongs to the scene and not to the assembly.
    if (auto* b = button->GetComponent<UIButton>()) b->onClick = [store] { store->OpenTeamStore(); };
}

// A label's words with "{name}" standing for a number.
std::string Filled(std::string words, const std::string& name, const std::string& value) {
    // With name "records" and value "7", "RECORD FORMAT {records}" becomes "RECORD FORMAT 7". Only
    // the first field is replaced, and words without it come back unchanged, so a label in the
    // data file may leave the number out.
    const std::string field = "{" + name + "}";
    if (const size_t at = words.find(field); at != std::string::npos) words.replace(at, field.size(), value);
    return words;
}

// The version labels in a corner of the store: the game's version, the format of its record files
// and the catalogue's version, one at a time; a tap on them shows the next.
void BuildVersionLabels(Scene& scene, Builder& b, const StoreLayout& l, Transform& parent) {
    // The three labels share the box "version", so just one of them may be active at a time. The
    // holder is given no position of its own, which lets Place measure from the parent's corner.
    GameObject& holder = scene.CreateObject("StoreVersion", &parent);
    auto* labels = holder.AddComponent<storeVersionScript>();
    const auto label = [&](const char* name, const std::string& words) {
        UIText& t = b.Text(holder.transform, name, words, "version", 19, VERSION_COLOUR);
        t.style.shadow = false;
        // The regular weight keeps the longest beside BACK at the least size of the type scale.
        t.style.bold = false;
        // Text has already fitted the words in bold; the weight has changed since, so they are
        // fitted again.
        t.FitWidth(b.Size("version").x, 1);
        return &t.gameObject();
    };
    labels->version = label("version", Filled(l.Words("version", "VERSION {game}"), "game", ZINTARA_VERSION));
    labels->codeVersion = label("codeVersion", Filled(l.Words("codeVersion", "RECORD FORMAT {records}"),
                                                      "records", std::to_string(InputRecording::VERSION)));
    labels->storeVersion = label("storeVersion", Filled(l.Words("storeVersion", "STORE CATALOGUE {store}"),
                                                        "store", std::to_string(Store::GetVersion())));
    // An invisible touch area over them, drawn after them so that it takes the tap.
    GameObject& tap = b.ui().Element(holder.transform, "VersionButton", b.Size("version"));
    b.Place(tap, "version");
    tap.AddComponent<UIButton>()->onClick = [labels] { labels->Button(); };
    // The game's version is the one left showing, and the taps go on from there.
    labels->codeVersion->SetActive(false);
    labels->storeVersion->SetActive(false);
}

void BuildStrips(Scene& scene, Builder& b, const StoreLayout& l, GameObject& storePanel,
                 StoreControl& store) {
    const Vector2 screen = b.Screen();
    // The panel is re-placed from this file's layout; its own title and back button move with it.
    const LayoutBox panelBox = l.Rect("panel");
    // The panel has to be moved before origin is read below, because everything else in the panel
    // is placed relative to that point.
    storePanel.transform.localPosition = {panelBox.x * screen.x, panelBox.y * screen.y, 0};
    if (auto* r = storePanel.GetComponent<UIRect>()) r->size = {panelBox.w * screen.x, panelBox.h * screen.y};
    if (auto* face = storePanel.GetComponent<UIImage>()) face->color.a = 1;
    const Vector2 origin{storePanel.transform.localPosition.x, storePanel.transform.localPosition.y};
    GameObject& fill = b.FullScreen(storePanel.transform, "StoreLayout", origin);
    Transform& f = fill.transform;
    // For children of the panel itself, which are measured from its pivot and not from the
    // screen's corner. With the panel at (540, 960), a title box centred at (0.5, 0.9) of a
    // 1080x1920 screen is at (540, 1728), so its local place is (0, 768). A piece the panel
    // doesn't have is skipped.
    const auto moveHere = [&](GameObject* o, const char* key) {
        if (o == nullptr) return;
        const LayoutBox box = l.Rect(key);
        o->transform.localPosition = {box.x * screen.x - origin.x, box.y * screen.y - origin.y, 0};
    };
    moveHere(Find(&storePanel, "Title"), "title");
    GameObject* back = Find(&storePanel, "StoreBackButton");
    moveHere(back, "back");
    if (back != nullptr) {
        // The new size is set before FitButton, which would otherwise fit the button to its old
        // one.
        if (auto* r = back->GetComponent<UIRect>()) r->size = b.Size("back");
        if (auto* button = back->GetComponent<UIButton>()) b.ui().FitButton(*button);
        if (auto* button = back->GetComponent<UIButton>()) button->onClick = [&store] { store.CloseStore(); };
    }

    const Color dim = l.Colour("dimColor", "#5A5A66");
    const Color focus = l.Colour("focusColor", "#F7C53126");
    // Used as it stands for both strips, while the spacings below are fractions multiplied by the
    // screen's width.
    const float half = l.Number("centreHalfWidth", 20);
    const Color arrows = Palette("orange");

    // The team strip.
    GameObject& teamHolder = scene.CreateObject("TeamGen", &f);
    auto* teams = teamHolder.AddComponent<TeamGen>();
    // The focus plate is made before the strip and its texts, so that it lies behind them.
    store.teamFocus = &b.Plate(f, "TeamFocus", "teamFocus", focus).gameObject();
    teams->teamName = &b.Text(f, "teamName", "", "teamName", 34);
    teams->TeamData = &b.Text(f, "TeamData", "", "teamCount", 24, Palette("gold"));
    UIScrollStrip& teamStrip = b.ui().Strip(f, "TeamStrip", b.Size("teamStrip"));
    b.Place(teamStrip.gameObject(), "teamStrip");
    teamStrip.snap = true;
    teamStrip.onDrag = [teams] { teams->OnDrag(); };
    teams->touchRect = &teamStrip;
    // buyImage and pickImage hold colours, not pictures: the button's face for a team to get and
    // for one to play with.
    teams->buyImage = Palette("green");
    teams->pickImage = Palette("buttonBlue");
    // The default 0.23 puts the cards 248.4 apart on a screen 1080 wide.
    teams->itemSpacing = l.Number("itemSpacing", 0.23f) * screen.x;
    teams->itemSize = b.Size("itemTeam");
    teams->deltaX = half;
    teams->m = dim;
    teams->coverSeconds = l.Number("coverSeconds", 2);
    UIImage& teamMain = b.Picture(f, "mainGuy", "", "teamMain");
    // The control gets the enlarged card twice, as the image and as the object that carries it.
    teams->mainGuy = &teamMain;
    teams->mainGuyObject = &teamMain.gameObject();
    // The names at the cards' feet, white on the scrim's dark band, at the type scale's size.
    teams->cardNameStyle.fontSize = l.Number("cardNameSize", 20);
    teams->cardNameStyle.bold = true;
    teams->cardNameStyle.color = Color::White();
    teams->cardNameBand = Palette("scrim");
    const LayoutBox nameBox = l.Rect("itemTeamName");
    // The layout gives a centre and a size, but this box starts at its lower-left corner. A centre
    // x of 0.5 with a width of 0.2 on a 1080 wide screen becomes x 432 and width 216.
    teams->cardNameBox = {(nameBox.x - nameBox.w / 2) * screen.x, (nameBox.y - nameBox.h / 2) * screen.y,
                          nameBox.w * screen.x, nameBox.h * screen.y};
    teams->removeAdsShortName = l.Words("removeAdsShort", "NO ADS");
    // The enlarged card's name band and padlock pop and fade with it: they are its children.
    const auto onMainCard = [&](UIImage& piece, const char* key) {
        // A child of the card is measured from the card's centre, so the two centres are
        // subtracted. A card at (0.5, 0.7) and a piece at (0.6, 0.8) on a 1080x1920 screen give
        // (108, 192). This only moves the piece; its size is given when it is made.
        const LayoutBox card = l.Rect("teamMain");
        const LayoutBox at = l.Rect(key);
        piece.transform().localPosition = {(at.x - card.x) * screen.x, (at.y - card.y) * screen.y, 0};
        piece.raycastTarget = false;
    };
    UIImage& mainBand = b.ui().Image(teamMain.transform(), "MainNameBand", "", b.Size("teamMainName"));
    // Read back from the control, so that the enlarged card's band matches those on the strip;
    // cardNameBand must be set before this line.
    mainBand.color = teams->cardNameBand;
    mainBand.cornerRadius = 0.25f * b.Size("teamMainName").y;
    onMainCard(mainBand, "teamMainName");
    teams->mainName =
        &b.ui().Text(mainBand.transform(), "Name", "", teams->cardNameStyle, b.Size("teamMainName"));
    // The padlock is a badge on the enlarged card's top corner, clear of its name.
    const Vector2 lockSize = b.Size("teamLock");
    UIImage& lock = b.ui().Image(teamMain.transform(), "Lock", "", lockSize);
    lock.color = Palette("rim");
    onMainCard(lock, "teamLock");
    // Half the shorter side rounds the ends fully, and a square badge becomes a circle: 60 by 60
    // gets a radius of 30.
    lock.cornerRadius = 0.5f * std::min(lockSize.x, lockSize.y);
    lock.shadow = b.ui().style().buttonShadow;
    UIImage& glyph = b.ui().Image(lock.transform(), "Glyph", "Glyph_Lock", lockSize * 0.7f);
    glyph.preserveAspect = true;
    glyph.raycastTarget = false;
    // The control gets the badge and not the glyph, as hiding the badge hides the glyph inside it
    // too.
    teams->lockIcon = &lock.gameObject();
    b.Button(f, "TeamLeft", "<", "teamLeft", arrows).onClick = [teams] { teams->Step(-1); };
    b.Button(f, "TeamRight", ">", "teamRight", arrows).onClick = [teams] { teams->Step(1); };
    teams->buyLabel = l.Words("teamBuy", "GET FREE");
    teams->pickLabel = l.Words("teamPick", "PLAY WITH TEAM");
    teams->notGivenLabel = l.Words("notGiven", "NOT AVAILABLE");
    UIButton& teamButton = b.Button(f, "BuyPick", teams->buyLabel, "teamButton", teams->buyImage);
    // The focus moves to the teams before the purchase or choice is made, so that the highlighted
    // strip is the one acted on. The dive button below does the same with true.
    teamButton.onClick = [teams, &store] {
        store.FocusDives(false);
        teams->BuyOrChooseCurrentTeam();
    };
    teams->BuyPick = &teamButton;
    teams->price = &b.Text(f, "price", "", "teamPrice", 19);
    teams->panel = &storePanel;

    // The dive strip.
    GameObject& diveHolder = scene.CreateObject("DiveGen", &f);
    // Built in the same order as the team strip, but DiveGen gets a single button colour, and its
    // button starts without words.
    auto* dives = diveHolder.AddComponent<DiveGen>();
    store.diveFocus = &b.Plate(f, "DiveFocus", "diveFocus", focus).gameObject();
    dives->teamName = &b.Text(f, "diveName", "", "diveName", 30);
    UIScrollStrip& diveStrip = b.ui().Strip(f, "DiveStrip", b.Size("diveStrip"));
    b.Place(diveStrip.gameObject(), "diveStrip");
    diveStrip.snap = true;
    diveStrip.onDrag = [dives] { dives->OnDrag(); };
    dives->touchRect = &diveStrip;
    dives->buyImage = Palette("green");
    // The default 0.26 gives 280.8 between dives on a screen 1080 wide.
    dives->itemSpacing = l.Number("diveSpacing", 0.26f) * screen.x;
    dives->itemSize = b.Size("itemDive");
    dives->deltaX = half;
    dives->mainGuy = &b.Picture(f, "mainGuy", "", "diveMain");
    b.Button(f, "DiveLeft", "<", "diveLeft", arrows).onClick = [dives] { dives->Step(-1); };
    b.Button(f, "DiveRight", ">", "diveRight", arrows).onClick = [dives] { dives->Step(1); };
    UIButton& diveButton = b.Button(f, "BuyPick", "", "diveButton", dives->buyImage);
    diveButton.onClick = [dives, &store] {
        store.FocusDives(true);
        dives->BuyOrChooseCurrentTeam();
    };
    dives->BuyPick = &diveButton;
    dives->price = &b.Text(f, "price", "", "divePrice", 19);
    dives->notGivenLabel = l.Words("notGiven", "NOT AVAILABLE");
    // Links the two strips: the team control can reach the dive control, so the dives must be made
    // by now.
    teams->dives = dives;

    // The first-opening cover, over everything in the panel.
    UIImage& cover = b.Plate(f, "BlackPanel", "cover", Color::FromHex("#0B1830F0"), true);
    teams->BlackPanel = &cover.gameObject();
    // The star is made after the cover, so that it shows on top of it. The cover blocks touches
    // while it is up, which keeps the strips beneath from being dragged.
    teams->Loader = &b.Picture(f, "Loader", "Glyph_Star", "loader").gameObject();
    teams->BlackPanel->SetActive(false);
    teams->Loader->SetActive(false);

    store.teams = teams;
    store.dives = dives;
    // Runs after both focus plates and both controls are stored in the store, and starts it on the
    // team strip.
    store.FocusDives(false);
    BuildVersionLabels(scene, b, l, f);
}

void BuildNewItemScreen(Scene& scene, Builder& b, const StoreLayout& l, StoreControl& store,
                        LevelGUIControl* level) {
    // The controls sit on the screens' roots, which stay active: a component on a hidden object is not
    // woken until it is shown.
    GameObject& root = ScreenRoot(scene, "StoreItem");
    GameObject& screen = b.FullScreen(root.transform, "NewItemScreen");
    auto* item = root.AddComponent<StoreItemControl>();
    // The control shows and hides this inner screen, while the root that carries it stays active.
    item->screen = &screen;
    b.Veil(screen.transform);
    Transform& s = screen.transform;
    UIImage& panel = b.Panel(s, "newPanel");
    item->Panel = &panel.gameObject();
    b.Text(s, "Title", l.Words("newTitle", "UNLOCKED!"), "newTitle", 44, Palette("gold"));
    // The item rests at three quarters of its rectangle (it pops up from a fifth).
    item->Item = &b.Picture(s, "Item", "", "newItem", 0.75f).gameObject();
    item->TeamName = &b.Text(s, "TeamName", "", "newName", 36);
    b.Button(s, "PlayButton", "PLAY", "newPlay", Palette("buttonBlue")).onClick = [&store] {
        // The press goes to the StoreControl and not to this screen's own control, as does STORE
        // below.
        store.NewItemPlay();
    };
    b.Button(s, "BackButton", "STORE", "newBack", Palette("green")).onClick = [&store] {
        store.NewItemBack();
    };
    // Without a level screen these pointers keep the control's defaults. With one, they are the
    // level's own buttons and ticker, shared and not copied.
    if (level != nullptr) {
        item->StoreButton = level->StoreButton;
        item->LeaderButton = level->LeaderButton;
        item->TapButton = level->TapButton;
        item->Ticker = level->Ticker;
    }
    screen.SetActive(false);
    store.newItem = item;
    // The list takes the root, not the inner screen that is hidden above.
    store.popUps.push_back(&root);
}

void BuildOffer(Scene& scene, Builder& b, const StoreLayout& l, StoreControl& store) {
    GameObject& root = ScreenRoot(scene, "StorePush");
    GameObject& screen = b.FullScreen(root.transform, "StorePushScreen");
    auto* offer = root.AddComponent<StorePushControl>();
    offer->screen = &screen;
    Transform& s = screen.transform;
    b.Veil(s);
    // The veil hangs from the screen and the rest of the offer from this group, so that moving the
    // group leaves the veil in place.
    GameObject& slider = b.FullScreen(s, "sliderIn");
    Transform& p = slider.transform;
    offer->sliderIn = &slider;
    b.Panel(p, "offerPanel");
    offer->UpText = &b.Text(p, "UpText", offer->pickstring, "offerUp", 28, Palette("gold"));
    offer->mainGuy = &b.Picture(p, "mainGuy", "", "offerTeam");
    offer->NameText = &b.Text(p, "NameText", "", "offerName", 36);
    offer->Coin = &b.Picture(p, "Coin", "Icon_Coin", "offerCoin").gameObject();
    UIText& priceText = b.Text(p, "PriceText", "", "offerPrice", 32, Palette("gold"));
    offer->PriceText = &priceText;
    // The price is handed over twice, as the text to write and as the object to show or hide.
    offer->Price = &priceText.gameObject();
    // The colours and labels are set before the button is made, because it takes its first look,
    // that of trying, from these fields.
    offer->pick = Palette("buttonBlue");
    offer->buy = Palette("green");
    offer->pickLabel = l.Words("offerTry", "TRY IT FREE");
    offer->buyLabel = l.Words("offerBuy", "GET IT + 200 COINS");
    offer->notGivenLabel = l.Words("notGiven", "NOT AVAILABLE");
    UIButton& main = b.Button(p, "PickorBuy", offer->pickLabel, "offerButton", offer->pick);
    main.onClick = [offer] { offer->PlayPickClicked(); };
    offer->PickorBuy = &main;
    UIButton& close = b.Button(p, "CloseButton", "X", "offerClose", Palette("buttonRed"));
    close.onClick = [offer] { offer->Closebutton(); };
    screen.SetActive(false);

    // The celebration after buying from the offer.
    GameObject& cheerRoot = ScreenRoot(scene, "StorePushItem");
    GameObject& cheer = b.FullScreen(cheerRoot.transform, "StoreItmePush");
    // Unlike the other two pop-ups, this control sits on the screen that is hidden, so it is not
    // woken until the celebration is shown.
    auto* item = cheer.AddComponent<StorePushItem>();
    item->pushControl = offer;
    b.Veil(cheer.transform);
    UIImage& cheerPanel = b.Panel(cheer.transform, "cheerPanel");
    item->Panel = &cheerPanel.gameObject();
    b.Text(cheer.transform, "Title", l.Words("cheerTitle", "IT'S YOURS!"), "cheerTitle", 44, Palette("gold"));
    // The picture and the name lie on the celebration's screen but belong to the offer's control,
    // which knows the team on offer.
    offer->teamSprite = &b.Picture(cheer.transform, "teamSprite", "", "cheerTeam");
    offer->teamName = &b.Text(cheer.transform, "teamName", "", "cheerName", 36);
    b.Button(cheer.transform, "PlayButton", "PLAY", "cheerPlay", Palette("buttonBlue")).onClick = [item] {
        item->PlayButton();
    };
    offer->StoreItmePush = &cheer;
    cheer.SetActive(false);

    store.offer = offer;
    store.celebration = item;
    store.popUps.push_back(&root);
    store.popUps.push_back(&cheerRoot);
}

}  // namespace

// The layout and the builder are locals that end with this function, so the button actions set by
// the builders must hold scene components and never these two.
void AssembleStore(Scene& scene, const SceneOptions& options) {
    GameObject* guiObject = scene.FindWithTag("GUI");
    GUIControl* gui = guiObject != nullptr ? guiObject->GetComponent<GUIControl>() : nullptr;
    auto* store = scene.CreateObject("StoreControl").AddComponent<StoreControl>();
    StoreLayout layout;
    Builder b(scene, layout);
    LevelGUIControl* level = nullptr;
    if (gui != nullptr && gui->Level != nullptr) level = gui->Level->GetComponent<LevelGUIControl>();
    // The strips need the store panel that the scroll panel already has. Without it the store
    // control's panel, teams and dives are not set here, though the pop-ups below are still built.
    if (gui != nullptr && gui->ScrollPanel != nullptr) {
        if (auto* scroll = gui->ScrollPanel->GetComponent<ScrollPanelControl>();
            scroll && scroll->storePanel) {
            store->panel = scroll->storePanel;
            BuildStrips(scene, b, layout, *scroll->storePanel, *store);
        }
    }
    if (gui != nullptr && gui->SlidePanel != nullptr) {
        if (auto* slide = gui->SlidePanel->GetComponent<SlidePanelControl>()) {
            // The slide panel's SHOP button is optional: BindStoreButton passes over a null.
            store->slidePanel = slide->panel;
            if (slide->mainButtons != nullptr)
                BindStoreButton(slide->mainButtons->FindDescendant("SHOP"), store);
        }
    }
    if (level != nullptr) BindStoreButton(level->StoreButton, store);
    BuildNewItemScreen(scene, b, layout, *store, level);
    // The GUI gets the root that carries the control, not the hidden screen under it.
    if (gui != nullptr && store->newItem != nullptr) gui->StoreItem = &store->newItem->gameObject();
    BuildOffer(scene, b, layout, *store);
    if (options.autoplay) scene.CreateObject("StoreAutoPlayer").AddComponent<StoreAutoPlayer>();
}
