/*
 * Builds three reward screens: the man-of-the-match gift, the free team and the coin toss for a
 * prize. Each has a root that carries its controller and key handling and stays active, and below
 * it a screen that starts hidden and is shown and hidden on its own. The builders fill the
 * controllers' pointers with the widgets they make, and the buttons call back into the controller
 * or into the shared GUIControl. From the gift screen a player with enough coins can go on to the
 * coin toss, and its OK button leaves for the game-over menu. GUIControl must be in the scene
 * before assembly.
 */
#include "scene/GiftAssembly.h"

#include <string>

#include "core/GST.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "platform/ui/UIText.h"
#include "scene/LayoutFile.h"
#include "scene/MenuLayout.h"
#include "scene/ScreensAssembly.h"
#include "store/BonusCoinTween.h"
#include "store/FreeTeamGift.h"
#include "store/GiftControl.h"
#include "store/RotateCoin.h"
#include "store/TeamPrize.h"
#include "ui/AndroidBackButton.h"
#include "ui/CdControl.h"
#include "ui/GUIControl.h"
#include "ui/KeyChoice.h"
#include "ui/LevelGUIControl.h"

namespace {

const Color VEIL = Color::FromHex("#0C1628");

// The screen behind one of these screens (below the counter bar's strip where the bar stays up): the
// level screen or the game-over menu under it neither shows through nor takes a touch meant for them.
void Veil(const MenuLayout& l, Transform& screen, const std::string& key = "screen.veil") {
    UIImage& veil = l.Plate(screen, "Veil", key, VEIL);
    // Square corners, so that nothing of the screen below shows at the edges.
    veil.cornerRadius = 0;
}

// The share of a button's width its words may take, clear of its rounded ends.
constexpr float LABEL_WIDTH = 0.78f;

// A team's name on one line of its box, the longest ones smaller.
void FitTeamName(UIText& name) {
    // The 1 is the number of lines. The limit is the width of the label's own box, so the label
    // must be placed before this is called.
    if (const auto* r = name.gameObject().GetComponent<UIRect>()) name.FitWidth(r->size.x, 1);
}

// A button's words on one line inside its face.
void FitLabel(UIButton& button) {
    // A button 300 wide leaves its words 234. A button without a label or a rect is left as it is.
    UIText* label = UIBuilder::LabelOf(button);
    const auto* face = button.gameObject().GetComponent<UIRect>();
    if (label != nullptr && face != nullptr) label->FitWidth(face->size.x * LABEL_WIDTH, 1);
}

// The arrows and Enter on one of these screens, while it is up.
void KeysFor(GameObject& holder, const GameObject* screen, std::vector<GameObject*> buttons, int mainButton) {
    // The component goes on the holder, which stays active, so it asks at each check whether the
    // screen is up. mainButton is a zero-based index into buttons: inserting or moving a button in
    // the list means adjusting it.
    auto* keys = holder.AddComponent<KeyChoice>();
    keys->buttons = std::move(buttons);
    keys->mainButton = mainButton;
    keys->onTop = [screen] { return screen->activeInHierarchy(); };
}

// Opens the prize toss from the gift screen: the gift goes, the toss comes with the counter bar.
void OpenCoinToss(GUIControl& gui) {
    // The gift is closed before the counter bar and the toss come up, so the two screens do not
    // overlap. State 1 is the toss's entry; the screen's own buttons use 2 for a toss and 3 for
    // another one.
    gui.ToggleGift(false, -1);
    gui.PanelToggle(true);
    gui.SwitchCD(2);
    if (RotateCoin::instance != nullptr) RotateCoin::instance->SetState(1);
}

// A screen's BACK button does what the back key does there, and moves the key on as it would.
void BackKey(Scene& scene) {
    // Passes the current state straight back to SwitchState, so the on-screen button and the
    // device key share one set of rules. Without an AndroidBackButton in the scene the tap does
    // nothing.
    if (auto* back = scene.FindComponent<AndroidBackButton>()) back->SwitchState(back->GetCurrentState());
}

// Leaves the prize toss for the game-over menu.
void LeaveCoinToss(GUIControl& gui) {
    // The toss is put into state -1 first, and only then does the GUI move on to the next menu.
    if (RotateCoin::instance != nullptr) RotateCoin::instance->SetState(-1);
    gui.WinPrizeBackButton();
}

// The three buttons belong to different steps of the gift and start hidden; GiftControl gets them
// as objects so that it can show the one it needs.
void BuildGift(Scene& scene, const MenuLayout& l, GUIControl& gui) {
    GameObject& root = ScreenRoot(scene, "GiftScreen");
    auto* gift = root.AddComponent<GiftControl>();
    // The component stays awake for its timed routine; the screen under it comes and goes.
    GameObject& screen = l.FullScreen(root.transform, "Gift");
    Transform& s = screen.transform;
    gift->screen = &screen;
    // The third argument is the picture name used when the layout does not give one.
    gift->closedPicture = l.Text("gift", "boxClosed", "giftBox");
    gift->openPicture = l.Text("gift", "boxOpen", "giftBoxOpen");
    // The counter bar is away while the gift is up.
    Veil(l, s, "gift.veil");

    const Vector2 size = scene.screenSize();
    UIImage& box = l.ui().Image(s, "FreeGift", gift->closedPicture, {1, 1});
    box.preserveAspect = true;
    l.Place(box.gameObject(), "gift.box");
    // A tap on the box opens it too, once it has landed and offers itself (the open button is up).
    box.gameObject().AddComponent<UIButton>()->onClick = [&gui, gift] {
        // The callback holds the controller and not the button, because the open button is made
        // further down and its pointer is still unset here. It is read at the tap, and a tap
        // before the button shows is ignored.
        if (gift->GetGiftButton != nullptr && gift->GetGiftButton->activeInHierarchy()) gui.TakeGiftButton();
    };
    gift->FreeGift = &box.gameObject();
    gift->boxPicture = &box;

    UIText& title = l.Label(s, "Motm", "MAN OF THE MATCH", 44, "gift.title", Palette("gold"));
    gift->Motm = &title.gameObject();

    UIImage& coinPanel = l.Plate(s, "CoinGift", "gift.coins", Palette("rim"));
    TextStyle big;
    big.fontSize = 48;
    big.bold = true;
    big.color = Palette("gold");
    big.shadow = true;
    // A child of the coin plate, so the text comes and goes with it and fills its size. The
    // next-gift text below is built the same way.
    gift->CoinText = &l.ui().Text(coinPanel.gameObject().transform, "CoinText", "", big,
                                  coinPanel.gameObject().GetComponent<UIRect>()->size);
    gift->CoinGift = &coinPanel.gameObject();

    UIImage& nextPanel = l.Plate(s, "NextGift", "gift.next", Palette("rim"));
    TextStyle line;
    line.fontSize = 28;
    line.bold = true;
    gift->NextGiftText = &l.ui().Text(nextPanel.gameObject().transform, "NextGiftText", "", line,
                                      nextPanel.gameObject().GetComponent<UIRect>()->size);
    gift->NextGift = &nextPanel.gameObject();

    UIButton& open = l.Button(s, "GetGiftButton", "OPEN", Palette("green"), "gift.open");
    open.onClick = [&gui] { gui.TakeGiftButton(); };
    gift->GetGiftButton = &open.gameObject();
    UIButton& ok = l.Button(s, "GiftPlayButton", "OK", Palette("green"), "gift.ok");
    ok.onClick = [&gui] { gui.PlayGiftButton(); };
    gift->GiftPlayButton = &ok.gameObject();
    UIButton& toss = l.Button(s, "GiftPlayButton2", "COIN TOSS", Palette("orange"), "gift.toss");
    toss.onClick = [&gui, &scene] {
        // The balance is read at the tap, not when the screen is built. With fewer coins than the
        // toss costs, the tap does nothing.
        if (TeamPrize::Coins(scene) >= TeamPrize::TOSS_COST) OpenCoinToss(gui);
    };
    gift->GiftPlayButton2 = &toss.gameObject();
    // This must follow the creation of all three, since their pointers are used here without a
    // check. The key list after it takes the same pointers, with the open button at index 0 as the
    // main one.
    for (GameObject* o : {gift->GetGiftButton, gift->GiftPlayButton, gift->GiftPlayButton2})
        o->SetActive(false);
    (void)size;
    KeysFor(root, &screen, {gift->GetGiftButton, gift->GiftPlayButton, gift->GiftPlayButton2}, 0);
    screen.SetActive(false);
    // The GUI gets the root, not the screen that was just hidden; the screen itself is known to
    // GiftControl.
    gui.Gift = &root;
}

// One screen serves two occasions, a team won by a toss and the reward for completed objectives.
// Pieces for both are built here, and those of the objective reward start hidden.
void BuildFreeTeam(Scene& scene, const MenuLayout& l, GUIControl& gui) {
    GameObject& root = ScreenRoot(scene, "FreeTeamScreen");
    auto* team = root.AddComponent<FreeTeamGift>();
    // The order of the spin comes wholly from the layout file, whereas the step time and the
    // button height fall back to the component's own values.
    team->spinOrder = l.Texts("freeTeam", "spinOrder");
    team->spinStep = l.Number("freeTeam", "spinStepSeconds", team->spinStep);
    team->tossButtonY = l.Number("freeTeam", "tossButtonY", team->tossButtonY);
    GameObject& screen = l.FullScreen(root.transform, "FreeTeam");
    Transform& s = screen.transform;
    team->screen = &screen;
    Veil(l, s);

    // The backdrop of the screen; the objective reward shows it as its own panel too.
    l.Plate(s, "Backdrop", "team.panel", Palette("rim"));
    UIImage& panel = l.Plate(s, "panel", "team.objectivePanel", Color::FromHex("#2A7DE140"));
    team->panel = &panel.gameObject();
    // The reward's own title, which stays when the caption and the objective line go at the reveal.
    TextStyle title;
    title.fontSize = 26;
    title.bold = true;
    title.color = Palette("gold");
    title.shadow = true;
    // A child of the objective panel, so it needs no pointer of its own in the controller: hiding
    // the panel hides it too.
    l.ui().Text(panel.gameObject().transform, "Title", "OBJECTIVE REWARD", title,
                panel.gameObject().GetComponent<UIRect>()->size);
    UIText& caption =
        l.Label(s, "RandomText", "GET READY FOR A NEW TEAM!", 27, "team.caption", Palette("gold"));
    team->RandomText = &caption;
    team->RandomTextObject = &caption.gameObject();
    team->Txt3 = &l.Label(s, "Txt3", "100 COINS FOR A TEAM TOSS", 22, "team.hint").gameObject();
    team->objectiveText =
        &l.Label(s, "objectiveText", "OBJECTIVES COMPLETE: A NEW TEAM!", 22, "team.objective").gameObject();
    // Hidden from the start, unlike the caption and the hint built just before it.
    team->objectiveText->SetActive(false);

    UIImage& shadow = l.ui().Image(s, "PrizeShadow", "", {1, 1});
    shadow.color = Color::FromHex("#00000060");
    shadow.cornerRadius = 40;
    // The shadow is only a picture and must not catch touches meant for the widgets around it.
    shadow.raycastTarget = false;
    l.Place(shadow.gameObject(), "team.shadow");
    shadow.gameObject().transform.localScale = Vector3{0.6f, 0.5f, 1};
    team->PrizeShadow = &shadow.gameObject();
    UIImage& prize = l.Picture(s, "Prize", "", "team.prize");
    // Prize and shadow start smaller than their layout boxes. The sizes in the layout are
    // therefore those at scale 1, not the ones first shown.
    prize.gameObject().transform.localScale = Vector3{0.5f, 0.5f, 1};
    team->Prize = &prize;
    team->PrizeObject = &prize.gameObject();

    UIText& item = l.Label(s, "itemText", "", 40, "team.item", Palette("gold"));
    // The controller holds the same label twice, as a UIText to write the words and as an object
    // to show or hide it. Both pointers must be changed together if the label is ever replaced.
    team->itemText = &item;
    team->Txt1 = &item.gameObject();
    UIText& name = l.Label(s, "TeamNameText", "", 30, "team.name");
    // The label is still empty here. The width limit is set now for the team names that are
    // written into it later.
    FitTeamName(name);
    team->TeamNameText = &name;
    team->Txt2 = &name.gameObject();

    UIButton& toss = l.Button(s, "TossButton", "TOSS  100", Palette("orange"), "team.toss");
    // The first toss goes straight to this screen's controller, while the button for another one
    // goes through the GUI.
    toss.onClick = [team] { team->CoinButton(); };
    team->TossButton = &toss.gameObject();
    UIButton& again = l.Button(s, "CoinButtonObject", "TOSS AGAIN  100", Palette("orange"), "team.again");
    FitLabel(again);
    again.onClick = [&gui] { gui.CoinButton(); };
    team->CoinButtonObject = &again.gameObject();
    UIButton& ok = l.Button(s, "PlayButton", "OK", Palette("green"), "team.ok");
    ok.onClick = [&gui] { gui.WinPrizeBackButton(); };
    team->PlayButton = &ok.gameObject();
    UIButton& share = l.Button(s, "ShareButton", "SHARE", Palette("buttonBlue"), "team.share");
    share.onClick = [&gui] { gui.UI_GiftShare(); };
    team->ShareButton = &share.gameObject();
    UIButton& back = l.Button(s, "BackButton", "BACK", Palette("grey"), "team.back");
    back.onClick = [&scene] { BackKey(scene); };
    team->BackButton = &back.gameObject();
    UIButton& objBack = l.Button(s, "ObjBackButton", "OK", Palette("green"), "team.objectiveBack");
    objBack.onClick = [team] { team->ObjectiveBackButton(); };
    team->ObjBackButton = &objBack.gameObject();
    // CdControl must already be in the scene for its bar to be found. Otherwise canvas_cdUI keeps
    // the value it had.
    if (auto* cd = scene.FindComponent<CdControl>()) team->canvas_cdUI = cd->bar;
    // The objective panel is hidden along with the buttons although it is no button, and so it is
    // missing from the key list that follows.
    for (GameObject* o : {team->TossButton, team->CoinButtonObject, team->PlayButton, team->ShareButton,
                          team->BackButton, team->ObjBackButton, team->panel})
        o->SetActive(false);
    // Enter takes the result (OK) rather than paying for another toss.
    KeysFor(root, &screen,
            {team->TossButton, team->CoinButtonObject, team->PlayButton, team->ShareButton, team->BackButton,
             team->ObjBackButton},
            2);
    screen.SetActive(false);
    // As with the gift, the GUI holds the root and the controller holds the screen.
    gui.Coin = &root;
}

void BuildCoinToss(Scene& scene, const MenuLayout& l, GUIControl& gui) {
    GameObject& root = ScreenRoot(scene, "CoinTossScreen");
    auto* toss = root.AddComponent<RotateCoin>();
    // The layout may override each of these positions and the scale on its own; an absent key
    // keeps the controller's default.
    toss->prizeY = l.Number("toss", "prizeY", toss->prizeY);
    toss->coinRestY = l.Number("toss", "coinRestY", toss->coinRestY);
    toss->coinUpY = l.Number("toss", "coinUpY", toss->coinUpY);
    toss->shadowFromY = l.Number("toss", "shadowFromY", toss->shadowFromY);
    toss->shadowRestY = l.Number("toss", "shadowRestY", toss->shadowRestY);
    toss->shadowUpY = l.Number("toss", "shadowUpY", toss->shadowUpY);
    toss->tossButtonY = l.Number("toss", "tossButtonY", toss->tossButtonY);
    toss->coinRestScale = l.Number("toss", "coinRestScale", toss->coinRestScale);
    GameObject& screen = l.FullScreen(root.transform, "CoinToss");
    Transform& s = screen.transform;
    toss->screen = &screen;
    Veil(l, s);

    l.Plate(s, "Panel", "team.panel", Palette("rim"));
    l.Label(s, "Title", "HEADS A TEAM, TAILS DIVES", 30, "toss.title", Palette("gold"));
    UIImage& shadow = l.ui().Image(s, "Shadow", "", {1, 1});
    shadow.color = Color::FromHex("#00000060");
    shadow.cornerRadius = 30;
    shadow.raycastTarget = false;
    l.Place(shadow.gameObject(), "toss.shadow");
    toss->Shadow = &shadow.gameObject();
    // Both prizes use the same layout box and lie exactly on each other, so the layout cannot move
    // one without the other.
    toss->Prize1 = &l.Picture(s, "Prize1", "", "toss.prize").gameObject();
    toss->Prize2 = &l.Picture(s, "Prize2", "", "toss.prize").gameObject();
    const LayoutBox label = l.Rect("toss.label");
    // Both words share one layout box for their size, and only their place across the screen
    // differs. The name also decides which pointer is filled, so renaming "HeadH" here means
    // changing the comparison below as well; otherwise both objects would land in TailT.
    for (auto [name, text, x] : {std::tuple{"HeadH", "HEADS", 0.15f}, std::tuple{"TailT", "TAILS", 0.85f}}) {
        // The label is first placed by its box and then moved. On a screen 1000 wide with label.x
        // at 0, the words go to 150 and 850; a label.x of 0.02 shifts both to the right by 20.
        UIText& t = l.Label(s, name, text, 26, "toss.label", Palette("gold"));
        if (auto* r = t.gameObject().GetComponent<UIRect>())
            r->SetLocalPosition({(x + label.x) * scene.screenSize().x, label.y * scene.screenSize().y});
        (std::string(name) == "HeadH" ? toss->HeadH : toss->TailT) = &t.gameObject();
    }
    // Created after the shadow and the prizes, which share this part of the screen.
    UIImage& coin = l.Picture(s, "Head", "", "toss.coin");
    toss->Head = &coin.gameObject();

    UIText& result = l.Label(s, "TryOrNew", "", 40, "toss.result", Palette("gold"));
    toss->TryOrNew = &result;
    toss->Txt1 = &result.gameObject();
    UIText& name = l.Label(s, "IDText", "", 30, "toss.name");
    FitTeamName(name);
    toss->IDText = &name;
    toss->Txt2 = &name.gameObject();

    UIButton& button = l.Button(s, "TossButton", "TOSS  100", Palette("orange"), "toss.button");
    // The button only sets the state; what the toss costs and does is left to RotateCoin.
    button.onClick = [toss] { toss->SetState(2); };
    toss->TossButton = &button.gameObject();
    UIButton& again = l.Button(s, "CoinButton", "TOSS AGAIN  100", Palette("orange"), "toss.again");
    FitLabel(again);
    // The counter bar is brought back before the toss starts again, in the same order as when the
    // screen is opened from the gift.
    again.onClick = [toss, &gui] {
        gui.PanelToggle(true);
        gui.SwitchCD(2);
        toss->SetState(3);
    };
    toss->CoinButton = &again.gameObject();
    UIButton& ok = l.Button(s, "PlayButton", "OK", Palette("green"), "toss.ok");
    // Leaves through LeaveCoinToss and not through the GUI alone, since the toss's own state has
    // to be reset too.
    ok.onClick = [&gui] { LeaveCoinToss(gui); };
    toss->PlayButton = &ok.gameObject();
    UIButton& share = l.Button(s, "ShareButton", "SHARE", Palette("buttonBlue"), "toss.share");
    share.onClick = [&gui] { gui.UI_GiftShare(); };
    toss->ShareButton = &share.gameObject();
    UIButton& back = l.Button(s, "BackButton", "BACK", Palette("grey"), "toss.back");
    back.onClick = [&scene] { BackKey(scene); };
    toss->BackButton = &back.gameObject();
    // Index 2 is the OK button, so Enter takes the result and does not pay for another toss.
    KeysFor(root, &screen,
            {toss->TossButton, toss->CoinButton, toss->PlayButton, toss->ShareButton, toss->BackButton}, 2);
    // The GUI gets no pointer to this root, unlike for the other two screens; the helpers above
    // reach the toss through RotateCoin::instance.
    screen.SetActive(false);
}

}  // namespace

// Without a GUIControl nothing is built, not even the bonus coin's tween. The button callbacks
// keep references to the GUI and the scene, so both must outlive these screens. The builder and
// the layout are locals that end with this function, so no callback may capture them.
void AssembleGifts(Scene& scene) {
    GUIControl* gui = scene.FindComponent<GUIControl>();
    if (gui == nullptr) return;
    UIBuilder ui(scene, UIStyle::Load());
    const MenuLayout l(scene, ui, "menu.json");
    BuildGift(scene, l, *gui);
    BuildFreeTeam(scene, l, *gui);
    BuildCoinToss(scene, l, *gui);
    // The level screen's bonus coin pays as it goes.
    if (auto* level = scene.FindComponent<LevelGUIControl>(); level != nullptr && level->BonusCoin != nullptr)
        level->BonusCoin->AddComponent<BonusCoinTween>();
}
