/*
 * Exercises how touches and the back key are routed to UI elements, using a scene built afresh for
 * every test or table row. Elements are added first, then Begin starts the scene, and only then
 * are touches sent; the outcome is read from counters raised by the callbacks. Among siblings the
 * later one is in front and is hit first, until a screen opened on top takes over both touches and
 * the back key. After a back press or a Destroy, a frame is run before the result is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UITestScene.h"

namespace {

struct Cover {
    std::string what;
    // Changes the scene so that the button at (270, 480) may no longer take the tap.
    std::function<void(UITestScene&, UIButton&)> apply;
    // Whether one tap at (270, 480) still clicks the button once apply has run.
    bool clicked;
};

// Counts the back presses that reach it.
struct BackCounter : Component {
    int presses = 0;
    void OnBackKey() override { ++presses; }
};

}  // namespace

TEST(UIEventSystem, TheTopmostVisibleElementTakesTheTap) {
    const Cover cases[] = {
        {"nothing over it", [](UITestScene&, UIButton&) {}, true},
        {"its object hidden", [](UITestScene&, UIButton& b) { b.gameObject().SetActive(false); }, false},
        {"its parent hidden",
         [](UITestScene&, UIButton& b) { b.transform().parent()->gameObject().SetActive(false); }, false},
        {"faded to nothing", [](UITestScene&, UIButton& b) { Part<UIRect>(b)->opacity = 0; }, false},
        {"its parent faded to nothing",
         [](UITestScene&, UIButton& b) {
             // Only the parent's opacity changes; the button's own stays as it was, so the hit
             // test has to take the parents into account.
             b.transform().parent()->gameObject().GetComponent<UIRect>()->opacity = 0;
         },
         false},
        {"its image transparent", [](UITestScene&, UIButton& b) { Part<UIImage>(b)->opacity = 0; }, false},
        {"a later panel over it",
         [](UITestScene& s, UIButton&) {
             s.Box(s.root(), "Cover", {270, 480}, {400, 400});
         },
         false},
        {"a later panel that lets touches through",
         [](UITestScene& s, UIButton&) {
             // The same panel as in the previous case, still visible and in front; this flag alone
             // lets the tap through.
             s.Box(s.root(), "Cover", {270, 480}, {400, 400}).raycastTarget = false;
         },
         true},
        {"a later hidden panel",
         [](UITestScene& s, UIButton&) {
             s.Box(s.root(), "Cover", {270, 480}, {400, 400}).gameObject().SetActive(false);
         },
         true},
        {"a later text over it",
         [](UITestScene& s, UIButton&) {
             // The title comes later in the tree than the button's group and lies over the button,
             // yet text does not block the tap.
             s.ui.Title(s.root(), "Words", "OVER", {400, 400});
         },
         true},
        {"an earlier panel under it",
         [](UITestScene& s, UIButton& b) {
             UIImage& under = s.Box(s.root(), "Under", {270, 480}, {400, 400});
             // Moved first in drawing order.
             under.transform().SetParent(nullptr);
             // Box added Under after Group, which would put it in front. Detaching both and
             // attaching Under before Group reverses that. The button moves along with its parent,
             // so its place inside Group is unchanged.
             b.transform().parent()->SetParent(nullptr);
             under.transform().SetParent(&s.root());
             b.transform().parent()->SetParent(&s.root());
         },
         true},
        {"collapsed to scale 0",
         [](UITestScene&, UIButton& b) {
             // At scale 0 the button covers no area, so even a tap exactly on its centre has to
             // miss.
             b.transform().localScale = {0, 0, 1};
         },
         false},
    };
    for (const Cover& c : cases) {
        // Each row changes the scene's objects, so none may inherit the scene of the row before.
        UITestScene s;
        // An extra level between root and button lets a row hide or fade the parent without
        // touching the root.
        GameObject& group = s.ui.Element(s.root(), "Group", {540, 960}, {0, 0});
        int clicks = 0;
        UIButton& b = s.Button(group.transform, "Play", {270, 480}, {200, 80}, clicks);
        s.scene.Begin();
        // Applied after Begin, so the change happens in a running scene and the hit test must see
        // the current state.
        c.apply(s, b);
        s.Tap({270, 480});
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
    }
}

TEST(UIEventSystem, OfTwoOverlappingButtonsTheLaterSiblingWins) {
    UITestScene s;
    int first = 0, second = 0;
    s.Button(s.root(), "First", {270, 480}, {200, 80}, first);
    // First spans x 170 to 370 and Second 200 to 400, so x 280 lies on both and x 180 on First
    // alone.
    s.Button(s.root(), "Second", {300, 480}, {200, 80}, second);
    s.scene.Begin();
    s.Tap({280, 480});  // on both
    s.Tap({180, 480});  // on the first only
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(UIEventSystem, AClickNeedsDownAndUpOnTheSameButton) {
    UITestScene s;
    int a = 0, b = 0, pressed = 0, released = 0;
    UIButton& left = s.Button(s.root(), "Left", {135, 480}, {200, 80}, a);
    s.Button(s.root(), "Right", {405, 480}, {200, 80}, b);
    // Left spans x 35 to 235 and Right 305 to 505, both y 440 to 520, so the points at y 700 used
    // below are on neither.
    left.onPress = [&] { ++pressed; };
    left.onRelease = [&] { ++released; };
    s.scene.Begin();

    s.Down({135, 480});
    EXPECT_TRUE(left.pressed());
    s.Up({405, 480});  // slid off onto the other button
    EXPECT_EQ(a + b, 0);
    // Lifting the finger elsewhere ends the press even though it gives no click.
    EXPECT_FALSE(left.pressed());

    s.Down({135, 480});
    s.Up({135, 700});  // slid off onto nothing
    EXPECT_EQ(a, 0);

    s.Down({405, 700});  // down on nothing, up on a button
    s.Up({405, 480});
    EXPECT_EQ(b, 0);

    s.Tap({135, 480});
    EXPECT_EQ(a, 1);
    // Three downs landed on Left: the two that slid off and the final tap. Each also produced a
    // release, so onRelease follows every press here, whether or not it became a click.
    EXPECT_EQ(pressed, 3);
    EXPECT_EQ(released, 3);
}

TEST(UIEventSystem, ADisabledButtonSwallowsTheTapAndDoesNothing) {
    UITestScene s;
    int under = 0, over = 0;
    s.Button(s.root(), "Under", {270, 480}, {300, 100}, under);
    UIButton& top = s.Button(s.root(), "Over", {270, 480}, {200, 80}, over);
    // Over lies entirely within Under, so if a disabled button were skipped by the hit test, the
    // tap would fall through and click Under.
    top.SetInteractable(false);
    s.scene.Begin();
    s.Tap({270, 480});
    EXPECT_EQ(over, 0);
    EXPECT_EQ(under, 0);
    // The two queries differ here: a disabled button still counts as UI, but not as something that
    // can be pressed.
    EXPECT_TRUE(s.events.IsOverUI({270, 480}));
    EXPECT_FALSE(s.events.IsOverInteractable({270, 480}));
}

TEST(UIEventSystem, TellsGameCodeWhichPointsAreOverButtons) {
    UITestScene s;
    int clicks = 0;
    s.Box(s.root(), "Plate", {270, 800}, {300, 100});
    UIButton& b = s.Button(s.root(), "Play", {270, 480}, {200, 80}, clicks);
    // Half the width is 100, so the right edge moves from 370 to 380: x 375 is inside and x 385
    // outside.
    b.hitPadding = 10;
    s.scene.Begin();
    EXPECT_TRUE(s.events.IsOverInteractable({270, 480}));
    EXPECT_TRUE(s.events.IsOverInteractable({270 + 105, 480})) << "within the padding";
    EXPECT_FALSE(s.events.IsOverInteractable({270 + 115, 480}));
    EXPECT_FALSE(s.events.IsOverInteractable({270, 800})) << "a plate blocks but is not a button";
    EXPECT_TRUE(s.events.IsOverUI({270, 800}));
    EXPECT_FALSE(s.events.IsOverUI({270, 100}));
}

TEST(UIEventSystem, ARotatedButtonIsHitWhereItIsDrawn) {
    UITestScene s;
    int clicks = 0;
    UIButton& b = s.Button(s.root(), "Tall", {270, 480}, {200, 40}, clicks);
    // Turned by 90 degrees, the 200 by 40 button covers x 250 to 290 and y 380 to 580.
    b.transform().localEulerAngles.z = 90;
    s.scene.Begin();
    s.Tap({270, 560});  // 80 above the centre: inside once turned upright
    s.Tap({350, 480});  // 80 right of the centre: outside once turned
    EXPECT_EQ(clicks, 1);
}

TEST(UIEventSystem, AButtonHiddenByItsOwnPressIsNotClickedLater) {
    UITestScene s;
    int clicks = 0;
    UIButton& b = s.Button(s.root(), "Once", {270, 480}, {200, 80}, clicks);
    // The button hides itself from inside the handling of its own press, while the finger is still
    // down.
    b.onPress = [&b] { b.gameObject().SetActive(false); };
    s.scene.Begin();
    s.Down({270, 480});
    // Shown again before the finger lifts, so Up finds a visible button under it. The missing
    // click therefore shows that the press was dropped when the button was hidden, not that the
    // hit test missed.
    b.gameObject().SetActive(true);
    s.Up({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.pressed());
}

TEST(UIEventSystem, AButtonDestroyedWhilePressedIsForgotten) {
    UITestScene s;
    int clicks = 0, released = 0;
    UIButton& b = s.Button(s.root(), "Gone", {270, 480}, {200, 80}, clicks);
    b.onRelease = [&] { ++released; };
    s.scene.Begin();
    s.Down({270, 480});
    // From here on b must not be used, so the test reads only the counters, which live outside the
    // button. Neither the click nor the release may reach the destroyed button.
    s.scene.Destroy(b.gameObject());
    s.Frame();
    s.Up({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(released, 0);
}

TEST(UIEventSystem, TwoFingersPressTwoButtonsAtOnce) {
    UITestScene s;
    int a = 0, b = 0;
    s.Button(s.root(), "Left", {135, 480}, {200, 80}, a);
    s.Button(s.root(), "Right", {405, 480}, {200, 80}, b);
    s.scene.Begin();
    // The last argument tells the fingers apart. They lift in the opposite order to their presses,
    // so each Up has to be paired with its own finger's Down.
    s.Down({135, 480}, 0);
    s.Down({405, 480}, 1);
    s.Up({405, 480}, 1);
    s.Up({135, 480}, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(UIEventSystem, AScreenOnTopOwnsTheTouchesAndTheBackKeyUntilItCloses) {
    UITestScene s;
    int underneath = 0;
    int onTop = 0;
    int beside = 0;
    GameObject& popUp = s.ui.Element(s.root(), "PopUp", {540, 960}, {0, 0});
    // OnTop spans x 170 to 370 and y 430 to 530, wholly inside Underneath, so a tap at (270, 480)
    // tells which of the two is in front.
    s.Button(popUp.transform, "OnTop", {270, 480}, {200, 100}, onTop);
    auto* popUpKey = popUp.AddComponent<BackCounter>();
    // Later in tree order: over the pop-up's button while nothing is on top.
    s.Button(s.root(), "Underneath", {270, 480}, {300, 300}, underneath);
    s.Button(s.root(), "Beside", {270, 850}, {200, 100}, beside);
    auto* menuKey = s.scene.CreateObject("Menu").AddComponent<BackCounter>();
    s.scene.Begin();

    s.Tap({270, 480});
    // The starting state is asserted rather than expected, because the later counts build on it.
    // With no screen open, tree order decides the tap and a back press reaches both counters.
    ASSERT_EQ(underneath, 1);
    s.scene.input().PressBack();
    s.Frame();
    ASSERT_EQ(menuKey->presses, 1);
    ASSERT_EQ(popUpKey->presses, 1);

    s.scene.OpenOnTop(popUp);
    s.Tap({270, 480});
    s.Tap({270, 850});
    EXPECT_EQ(onTop, 1) << "the screen on top takes the tap, though drawn earlier";
    EXPECT_EQ(underneath, 1);
    EXPECT_EQ(beside, 0) << "nothing beside the screen on top is pressed";
    // No button lies at (10, 10), yet the point counts as interactable while a screen is on top,
    // so game code asking this query leaves the touch alone.
    EXPECT_TRUE(s.events.IsOverInteractable({10, 10})) << "no touch is the game's";
    s.scene.input().PressBack();
    s.Frame();
    EXPECT_EQ(popUpKey->presses, 2);
    EXPECT_EQ(menuKey->presses, 1) << "one press, one screen";

    // Closing does not hide the pop-up: its object stays active, and Underneath wins again simply
    // by being later in the tree.
    s.scene.CloseOnTop(popUp);
    s.Tap({270, 480});
    s.Tap({270, 850});
    EXPECT_EQ(underneath, 2);
    EXPECT_EQ(beside, 1);
    s.scene.input().PressBack();
    s.Frame();
    EXPECT_EQ(menuKey->presses, 2);

    // A destroyed screen on top gives the input back.
    s.scene.OpenOnTop(popUp);
    // Destroyed without CloseOnTop, so the scene itself has to drop the screen; otherwise it would
    // go on holding the input.
    s.scene.Destroy(popUp);
    s.Frame();
    EXPECT_EQ(s.scene.TopScreen(), nullptr);
    s.Tap({270, 480});
    EXPECT_EQ(underneath, 3);
}

// A screen of a higher layer stays over one opened after it; a hidden screen owns nothing; the key
// reaches the controller on the object a screen hangs from.
TEST(UIEventSystem, AHigherLayerStaysOnTopAndAHiddenScreenOwnsNothing) {
    UITestScene s;
    GameObject& advertRoot = s.ui.Element(s.root(), "AdvertRoot", {540, 960}, {0, 0});
    GameObject& offerRoot = s.ui.Element(s.root(), "OfferRoot", {540, 960}, {0, 0});
    GameObject& offer = s.ui.Element(offerRoot.transform, "Offer", {540, 960}, {0, 0});
    // The counter sits on the parent, not on the offer that is opened, so the back key has to
    // travel up from the screen to reach it.
    auto* offerController = offerRoot.AddComponent<BackCounter>();
    auto* advertKey = advertRoot.AddComponent<BackCounter>();
    s.scene.Begin();

    s.scene.OpenOnTop(advertRoot, 1);
    // Opened second but without a layer, it ranks below layer 1, so the order of opening does not
    // decide between different layers.
    s.scene.OpenOnTop(offer);
    EXPECT_EQ(s.scene.TopScreen(), &advertRoot) << "the offer comes up beneath the advert";
    s.scene.input().PressBack();
    s.Frame();
    EXPECT_EQ(advertKey->presses, 1);
    EXPECT_EQ(offerController->presses, 0);

    // The offer was open all along beneath the advert, so it becomes the top screen without being
    // opened again.
    s.scene.CloseOnTop(advertRoot);
    EXPECT_EQ(s.scene.TopScreen(), &offer);
    s.scene.input().PressBack();
    s.Frame();
    EXPECT_EQ(offerController->presses, 1) << "the controller on the screen's root";
    EXPECT_EQ(advertKey->presses, 1);

    offer.SetActive(false);
    EXPECT_EQ(s.scene.TopScreen(), nullptr) << "hidden without being closed";
    // Hiding did not close the offer: showing it again makes it the top screen with no second
    // OpenOnTop.
    offer.SetActive(true);
    EXPECT_EQ(s.scene.TopScreen(), &offer);
}
