/*
 * Drives the assembled screens through simulated time and checks what a player would see: the
 * intro, the counter bar, the store, screen switching, share texts and small visual effects. Tests
 * build a ScreensHarness, change something through a component or a touch, run the clock and read
 * back visibility, positions, colours or text. Several effect tests hide their object before
 * attaching the component, so that its start falls at a known moment. The list of store pictures
 * is static and outlives a test, so the tests that load it also empty it.
 */
#include <gtest/gtest.h>

#include <set>

#include "ScreensHarness.h"
#include "platform/art/PictureSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"
#include "ui/AndroidBackButton.h"
#include "ui/CdControl.h"
#include "ui/Disable.h"
#include "ui/Glow.h"
#include "ui/ImageTween.h"
#include "ui/Jump.h"
#include "ui/SixVortle.h"

namespace {

// A piece of the screens by name, shown or not.
GameObject* Piece(ScreensHarness& h, const char* name) {
    return ScreensCanvas(h.scene).FindDescendant(name);
}

TEST(GUIControl, TheIntroShowsItsBackdropThenTheCounterBar) {
    ScreensHarness h;
    // Stops the test at once if no piece has this name, so the later checks are about visibility
    // and not about a missing object.
    ASSERT_NE(Piece(h, "Bar"), nullptr);
    h.Run(1);
    EXPECT_TRUE(ScreensHarness::Visible(h.gui().IntroQuad));
    EXPECT_FALSE(ScreensHarness::Visible(h.gui().SplashScreen));
    EXPECT_FALSE(ScreensHarness::Visible(Piece(h, "Bar")));
    // Brings the total to 5.2 s, when the intro backdrop must be gone; the next run reaches 6.4 s,
    // when the bar must be up.
    h.Run(4.2);
    EXPECT_FALSE(ScreensHarness::Visible(h.gui().IntroQuad));
    h.Run(1.2);
    EXPECT_TRUE(ScreensHarness::Visible(Piece(h, "Bar"))) << "the counter bar, a second after the intro";
}

// The counter bar slides in from the side it is asked for, with the store library's balances.
TEST(GUIControl, CounterBarShowsTheBalancesAndSlidesToTheMiddle) {
    ScreensHarness h;
    h.Frame();
    h.economy.Give(Store::GOLD_COIN_ID, 37);
    h.economy.Give(Store::DIVE_ID, 3);
    auto* cd = h.scene.FindComponent<CdControl>();
    ASSERT_NE(cd, nullptr);
    // Expected positions are fractions of the screen width, so the test does not depend on one
    // resolution.
    const float w = h.scene.screenSize().x;
    cd->SetState(2);
    EXPECT_FLOAT_EQ(cd->bar->transform.localPosition.x, w);
    // State 2 starts the bar one full width along. The coin sits 0.8w - 0.5w = 0.3w past the bar's
    // local x, so it begins at 1.3w, off the right edge, and reaches 0.8w once the bar rests at
    // 0.5w.
    EXPECT_FLOAT_EQ(cd->Coin->transform.position().x, w + 0.8f * w - 0.5f * w);
    EXPECT_EQ(ScreensHarness::TextOf(cd->coinText), "37");
    EXPECT_EQ(ScreensHarness::TextOf(cd->diveText), "3");
    h.Run(0.2);
    EXPECT_FLOAT_EQ(cd->bar->transform.localPosition.x, 0.5f * w);
    EXPECT_NEAR(cd->Coin->transform.position().x, 0.8f * w, 0.01);
    cd->SetState(1);
    // State 1 restarts the bar from local x 0 straight away, wherever the previous slide left it,
    // and ends with the coin near the left edge.
    EXPECT_FLOAT_EQ(cd->bar->transform.localPosition.x, 0);
    h.Run(0.2);
    EXPECT_NEAR(cd->Coin->transform.position().x, 0.06f * w, 0.01);
    cd->SetState(0);
    EXPECT_FALSE(cd->bar->activeSelf());
}

TEST(GUIControl, TheStoreDoesNotOpenDuringPlay) {
    ScreensHarness h;
    h.Frame();
    GameObject* store = Piece(h, "StorePanel");
    ASSERT_NE(store, nullptr);
    AndroidBackButton::instance->SetCurrentState(IAndroidBackButton::GAME_PLAY);
    h.gui().StoreButton();
    EXPECT_FALSE(ScreensHarness::Visible(store));
    // The same call now succeeds, which shows that the refusal above came from the play state and
    // not from a store that cannot open.
    AndroidBackButton::instance->SetCurrentState(IAndroidBackButton::MAIN_MENU);
    h.gui().StoreButton();
    EXPECT_TRUE(ScreensHarness::Visible(store));
    EXPECT_TRUE(ScreensHarness::Visible(Piece(h, "Dim"))) << "the overlay behind it";
}

// Screen changes leave one screen up: the review hides the HUD, the HUD hides the level screen.
TEST(GUIControl, ScreenChangesHideTheOthers) {
    ScreensHarness h;
    // The level screen must be up before the HUD is switched on, or finding it hidden later would
    // prove nothing.
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().TapButton); }, 20));
    h.gui().ToggleHUD(true);
    h.Run(0.1);
    EXPECT_TRUE(ScreensHarness::Visible(h.hud().hud));
    EXPECT_FALSE(ScreensHarness::Visible(h.level().screen));
    h.gui().ToggleThirdUmpire(true);
    EXPECT_FALSE(ScreensHarness::Visible(h.hud().hud));
    ASSERT_NE(Piece(h, "SlidePanel"), nullptr);
    // Opened on top of the review so that the switch to the level screen has a panel to close.
    h.gui().TogglePanel(true);
    EXPECT_TRUE(ScreensHarness::Visible(Piece(h, "SlidePanel")));
    h.gui().ToggleLevel(true);
    EXPECT_FALSE(ScreensHarness::Visible(Piece(h, "SlidePanel")));
    EXPECT_TRUE(ScreensHarness::Visible(h.level().screen));
}

TEST(GUIControl, ShareTextsCarryTheScoreAndTheLink) {
    ScreensHarness h;
    h.gst().UpdateScore(42);
    h.gui().downloadLink = "https://x.example/g";
    EXPECT_EQ(h.gui().GameOverShareText(),
              "I just scored 42 in Zintara! You? Download Zintara here : https://x.example/g");
    EXPECT_EQ(h.gui().GiftShareText(),
              "I just won an amazing prize in Zintara. You? Download Zintara here : https://x.example/g");
    // A copy whose homepage is not on the web points friends at nothing.
    h.gui().downloadLink = "";
    EXPECT_EQ(h.gui().GameOverShareText(), "I just scored 42 in Zintara! You?");
}

// Store pictures under the six sheets, some flags missing.
class StoreSheets : public PictureSource {
public:
    // The tests using this source only need names from List, so no picture is ever supplied here.
    const Picture* Find(std::string_view) override { return nullptr; }
    std::vector<std::string> List(std::string_view folder) override {
        if (folder == "Store/sheetStoreItems1")
            return {"Store/sheetStoreItems1/HYD", "Store/sheetStoreItems1/SA"};
        if (folder == "Store/sheetStoreItems3")
            return {"Store/sheetStoreItems3/IND", "Store/sheetStoreItems3/storeDive_x3"};
        // Any other folder is empty, which keeps the total at the two names from each of the two
        // folders above.
        return {};
    }
    void Unload(std::string_view) override {}
};

TEST(GUIControl, SharedPictureListFindsBySpriteName) {
    StoreSheets sheets;
    GUIControl::LoadStorePictures(&sheets);
    ASSERT_EQ(GUIControl::storeItemPictures.size(), 4u);
    // The lookup goes by the last part of the path: IND finds the entry that ends in /IND. The
    // assertion guards the dereference on the next line.
    ASSERT_NE(GUIControl::FindStorePicture("IND"), nullptr);
    EXPECT_EQ(*GUIControl::FindStorePicture("IND"), "Store/sheetStoreItems3/IND");
    EXPECT_EQ(GUIControl::FindStorePicture("AUS"), nullptr);
    // A null source empties the shared list, so entries from this test do not reach the next one.
    GUIControl::LoadStorePictures(nullptr);
    EXPECT_TRUE(GUIControl::storeItemPictures.empty());
}

// The flag cycler moves on every 0.2 s; a flag without a picture leaves the last one up.
TEST(SmallEffects, FlagCyclerStepsAndKeepsThePictureForMissingFlags) {
    ScreensHarness h;
    h.Frame();
    StoreSheets sheets;
    // Must come before the cycler is attached, because the cycler shows its first flag
    // immediately, without a frame being run.
    GUIControl::LoadStorePictures(&sheets);
    GameObject& flag = h.scene.CreateObject("Flag", &ScreensCanvas(h.scene).transform);
    flag.AddComponent<UIRect>();
    auto* image = flag.AddComponent<UIImage>();
    flag.AddComponent<ImageTween>();
    EXPECT_EQ(image->picture, "Store/sheetStoreItems1/HYD");
    // The extra 0.01 s puts each check just past a step: 0.21 s is one step (SA), 0.41 s two (ENG,
    // no picture) and 0.61 s three (IND).
    h.Run(0.21);
    EXPECT_EQ(image->picture, "Store/sheetStoreItems1/SA");
    h.Run(0.2);
    EXPECT_EQ(image->picture, "Store/sheetStoreItems1/SA") << "ENG has no picture";
    h.Run(0.2);
    EXPECT_EQ(image->picture, "Store/sheetStoreItems3/IND");
    EXPECT_STREQ(ImageTween::FlagAt(12), "IND");
    // A negative index must still give a flag name.
    EXPECT_STREQ(ImageTween::FlagAt(-1), "IND");
    flag.SetActive(false);
    // A copy, so the comparison below is with the text as it was at this moment.
    const std::string shown = image->picture;
    h.Run(1);
    EXPECT_EQ(image->picture, shown) << "hidden, it stops";
    GUIControl::LoadStorePictures(nullptr);
}

TEST(SmallEffects, CommentatorShowsOneOfItsThreePictures) {
    ScreensHarness h;
    h.Frame();
    GameObject& o = h.scene.CreateObject("Commentator", &ScreensCanvas(h.scene).transform);
    o.AddComponent<UIRect>();
    auto* image = o.AddComponent<UIImage>();
    // Hidden before the component is attached, so that pictures are chosen by the showings in the
    // loop.
    o.SetActive(false);
    o.AddComponent<SixVortle>();
    std::set<std::string> seen;
    // The choice varies from showing to showing, so enough are needed to meet all three. If they
    // were equally likely, 40 draws would miss one with a chance of about 3 × (2/3)^40, roughly 3
    // in 10 million.
    for (int i = 0; i < 40; ++i) {
        o.SetActive(true);
        seen.insert(image->picture);
        o.SetActive(false);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"cheerleader1", "cheerleader2", "cheerleader3"}));
}

// The crease glow takes the colour at 0.8 and fades over the time given (or its own second), keeping
// nearly all its strength until the last quarter of the fade.
TEST(SmallEffects, CreaseGlowColoursAndFades) {
    ScreensHarness h;
    GameObject& glowObject = h.scene.CreateObject("Glow");
    GameObject* glows[2] = {&h.scene.CreateObject("Crease1Glow", &glowObject.transform),
                            &h.scene.CreateObject("Crease2Glow", &glowObject.transform)};
    for (GameObject* g : glows) g->AddComponent<SpriteRenderer>();
    auto* glow = glowObject.AddComponent<Glow>();
    h.Run(0.5);
    SpriteRenderer* rend = glows[0]->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(rend->color.a, 0) << "it starts faded out";
    glow->StartGlow(0, 1, 0, 1);
    EXPECT_EQ(rend->color, (Color{0, 1, 0, 0.8f}));
    h.Run(0.5);
    // The expected value fits a fifth-power fade: at half time 0.5^5 = 1/32 of the strength is
    // gone, and 0.8 × 31/32 = 0.775. A linear fade would already be at 0.4.
    EXPECT_NEAR(rend->color.a, 0.775f, 0.01) << "half way it still reads clearly";
    // 1.1 s in total, just past the one second asked for, so the fade must have ended at exactly
    // 0.
    h.Run(0.6);
    EXPECT_FLOAT_EQ(rend->color.a, 0);
    glow->StartGlow(1, 0, 0, -1);
    h.Run(0.5);
    EXPECT_NEAR(rend->color.a, 0.775f, 0.01) << "-1 takes the glow's own second";
    // Called while the glow is still half way through its fade, so it has to take over from a
    // running effect.
    glow->FadeOut();
    h.Run(0.2);
    EXPECT_GT(glows[1]->transform.localScale.x, 1.05f) << "it swells as it goes";
    h.Run(0.3);
    EXPECT_FLOAT_EQ(glows[1]->transform.localScale.x, 1);
    EXPECT_EQ(rend->color, (Color{0, 0, 0, 0}));
    // With this off, StartGlow must be ignored; the alpha is already 0 from the fade, so any
    // change would show.
    glow->canGlow = false;
    glow->StartGlow(0, 1, 0, 1);
    EXPECT_FLOAT_EQ(rend->color.a, 0);
}

}  // namespace

namespace {

// Puts a bare UI object under the screens' canvas and gives it the rectangle that UI components
// work with. The scene creates the object, so callers only hold a reference.
GameObject& Element(ScreensHarness& h, const char* name) {
    GameObject& o = h.scene.CreateObject(name, &ScreensCanvas(h.scene).transform);
    o.AddComponent<UIRect>();
    return o;
}

// A hop every two seconds, that stops where it is when hidden and starts over when shown.
TEST(SmallEffects, JumpHopsAndStopsWhenHidden) {
    ScreensHarness h;
    h.Frame();
    const float H = h.scene.screenSize().y;
    GameObject& o = Element(h, "Hopper");
    // The resting height is set before Jump is attached, and the hop is measured from it: from
    // 0.07H up to 0.09H.
    o.transform.localPosition.y = 0.07f * H;
    o.SetActive(false);
    o.AddComponent<Jump>();
    o.SetActive(true);
    h.Run(1.9);
    EXPECT_FLOAT_EQ(o.transform.localPosition.y, 0.07f * H) << "it waits two seconds";
    // 2.35 s after being shown: the two-second wait plus the 0.3 s rise, with a little to spare.
    // The tolerance of 2 allows for movement around the top.
    h.Run(0.45);
    EXPECT_NEAR(o.transform.localPosition.y, 0.09f * H, 2) << "up after 0.3 s";
    o.SetActive(false);
    const float stopped = o.transform.localPosition.y;
    h.Run(1);
    EXPECT_FLOAT_EQ(o.transform.localPosition.y, stopped);
}

TEST(SmallEffects, DisablePopsAndRemovesItself) {
    ScreensHarness h;
    h.Frame();
    GameObject& o = Element(h, "Pop");
    // Starts at 2, a value the component should not leave behind, so the 0 on showing and the 1 at
    // the end must both have been written by it.
    o.transform.localScale = {2, 2, 2};
    o.SetActive(false);
    o.AddComponent<Disable>();
    o.SetActive(true);
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 0);
    h.Run(0.5);
    EXPECT_GT(o.transform.localScale.x, 0.5f);
    // 1.1 s in all, by which time the object has switched itself off and its scale is back to
    // normal for another showing.
    h.Run(0.6);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 1);
}

}  // namespace

namespace {

// The tap button's label sinks while it is held and comes back when it is let go.
TEST(SmallEffects, PressedButtonLabelSinksWhileHeld) {
    ScreensHarness h;
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().TapButton); }, 20));
    UIText* label = UIBuilder::LabelOf(*h.level().TapButton->GetComponent<UIButton>());
    ASSERT_NE(label, nullptr);
    const float rest = label->transform().localPosition.y;
    // Both touch events use this one point and the same id, so they read as a single finger
    // pressed and lifted on the button.
    const Vector2 at = h.level().TapButton->GetComponent<UIRect>()->ScreenPosition();
    h.scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
    // Input is only queued above; frames have to run before the button sees it and the label
    // moves.
    h.Run(0.1);
    EXPECT_NEAR(label->transform().localPosition.y, rest - 0.02f * h.scene.screenSize().y, 0.01);
    h.scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
    h.Run(0.1);
    EXPECT_NEAR(label->transform().localPosition.y, rest, 0.01);
    // Letting go over the button also counts as a tap, so the game must have started as well.
    EXPECT_EQ(h.gst().CurrentState(), GST::GAME_PLAY);
}

}  // namespace
