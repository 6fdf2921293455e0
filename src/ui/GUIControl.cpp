/*
 * Turns match events and menu buttons into calls on the separate screens. FindScreens fills a set
 * of cached interface pointers, and the operations speak to those, skipping a screen that was not
 * found. Match-flow operations such as ToggleHUD run that search again first and put competing
 * screens away, while the button actions are built from small panel switches that rely on pointers
 * found earlier. Awake sets the shared instance and fills the store-picture list, so both are
 * ready only after it.
 */
#include "ui/GUIControl.h"

#include <cstdio>
#include <string>

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/IHUDControl.h"
#include "core/IScreenShotControl.h"
#include "core/ISoundControl.h"
#include "core/ITutorialHooks.h"
#include "core/Keys.h"
#include "field/BallControl.h"
#include "field/BatsmanInput.h"
#include "platform/art/PictureSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "services/Analytics.h"
#include "services/ClipControl.h"
#include "services/ShareControl.h"
#include "ui/ICDControl.h"
#include "ui/ICreditPanelControl.h"
#include "ui/IFeedBackControl.h"
#include "ui/IFreeTeamGift.h"
#include "ui/IGiftControl.h"
#include "ui/IInterstitialControl.h"
#include "ui/IOverGUIControl.h"
#include "ui/IPanelControl.h"
#include "ui/IScrollControl.h"
#include "ui/ISettingControl.h"
#include "ui/ISlidePanelControl.h"
#include "ui/IStoreItemControl.h"
#include "ui/IThirdUmpireControl.h"
#include "ui/LevelGUIControl.h"

using namespace ScreenParts;

GUIControl* GUIControl::instance = nullptr;
std::vector<std::string> GUIControl::storeItemPictures;

namespace {

constexpr int STORE_SHEETS = 6;
constexpr const char* STORE_SHEET = "Store/sheetStoreItems";
constexpr float INTRO_SOUND_DELAY = 0.4f;
constexpr Vector3 INTRO_BALL_FROM{0, 0, 0};
constexpr Vector3 INTRO_BALL_TO{10, 3, 0};
constexpr float INTRO_BALL_TIME = 4;
// One bounce, at 40 % of the flight.
constexpr float INTRO_BOUNCE_PERCENT = 40;
constexpr float INTRO_CAMERA_AFTER = 1;

// The interface on this object (or below it), else the first one in the scene.
template <class T>
T* Resolve(Scene& scene, GameObject* holder) {
    // A holder that lacks the interface is no dead end: the search goes on to the whole scene.
    if (holder != nullptr) {
        if (T* t = holder->GetComponentInChildren<T>()) return t;
    }
    return scene.FindComponent<T>();
}

// Keeps what follows the last slash: "Store/sheetStoreItems1/IND" gives "IND", and a name without
// a slash comes back whole. The result is a view into the argument, so it must not outlive that
// text.
std::string_view FrameName(std::string_view full) {
    const size_t slash = full.rfind('/');
    return slash == std::string_view::npos ? full : full.substr(slash + 1);
}

}  // namespace

// Starts from an empty list, so a second call replaces the names instead of doubling them. With no
// source the list stays empty and FindStorePicture finds nothing.
void GUIControl::LoadStorePictures(PictureSource* source) {
    storeItemPictures.clear();
    if (source == nullptr) return;
    for (int i = 1; i <= STORE_SHEETS; ++i) {
        for (std::string& name : source->List(STORE_SHEET + std::to_string(i))) {
            // Painted ahead: the store's first opening would otherwise paint every card it shows.
            source->WantSoon(name);
            // Moved only after WantSoon has had the name; the other way round it would be handed a
            // moved-from string.
            storeItemPictures.push_back(std::move(name));
        }
    }
}

// Walks the list in sheet order, so when two sheets share a frame name the lower sheet wins. The
// pointer leads into storeItemPictures and goes stale when LoadStorePictures runs again.
const std::string* GUIControl::FindStorePicture(std::string_view spriteName) {
    for (const std::string& name : storeItemPictures) {
        if (FrameName(name) == spriteName) return &name;
    }
    return nullptr;
}

void GUIControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    if (pictures == nullptr) pictures = scene().services().pictures;
    LoadStorePictures(pictures);
    FindScreens();
}

// A second pass for what Awake could not find yet, such as an instance pointer that was still null
// then.
void GUIControl::Start() {
    FindScreens();
}

// The check keeps an older copy that is destroyed late from clearing the pointer of a newer one.
void GUIControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Fills only the pointers that are still null, so repeated calls cost little once all is found and
// a screen already held is not replaced. Assigning another holder object later has no effect on a
// pointer that is already set.
void GUIControl::FindScreens() {
    Scene& s = scene();
    if (gst_ == nullptr) gst_ = GST::instance;
    if (analytics_ == nullptr) analytics_ = Analytics::instance;
    if (ballControl_ == nullptr) ballControl_ = Resolve<BallControl>(s, ball);
    if (sound_ == nullptr) sound_ = s.FindComponent<ISoundControl>();
    if (back_ == nullptr) back_ = s.FindComponent<IAndroidBackButton>();
    if (hud_ == nullptr) hud_ = Resolve<IHUDControl>(s, Hud);
    // The game-over screen answers to the level screen's operations too: look for this one by class.
    if (level_ == nullptr) level_ = Resolve<LevelGUIControl>(s, Level);
    if (over_ == nullptr) over_ = Resolve<IOverGUIControl>(s, Over);
    if (slidePanel_ == nullptr) slidePanel_ = Resolve<ISlidePanelControl>(s, SlidePanel);
    if (cd_ == nullptr) cd_ = Resolve<ICDControl>(s, CD);
    if (thirdUmpire_ == nullptr) thirdUmpire_ = Resolve<IThirdUmpireControl>(s, ThirdUmpire);
    if (setting_ == nullptr) setting_ = Resolve<ISettingControl>(s, SettingPanel);
    if (panel_ == nullptr) panel_ = Resolve<IPanelControl>(s, Panel);
    if (gift_ == nullptr) gift_ = Resolve<IGiftControl>(s, Gift);
    if (credit_ == nullptr) credit_ = Resolve<ICreditPanelControl>(s, CreditPanel);
    if (coin_ == nullptr) coin_ = Resolve<IFreeTeamGift>(s, Coin);
    if (scroll_ == nullptr) scroll_ = Resolve<IScrollControl>(s, ScrollPanel);
    if (feedback_ == nullptr) feedback_ = Resolve<IFeedBackControl>(s, FeedBack);
    if (storeItem_ == nullptr) storeItem_ = Resolve<IStoreItemControl>(s, StoreItem);
    if (screenShot_ == nullptr) screenShot_ = Resolve<IScreenShotControl>(s, ScreenSht);
}

int GUIControl::BackState() const {
    return back_ != nullptr ? back_->GetCurrentState() : 0;
}

// Shared by the played and the skipped intro, so both clear the same screens. State -1 puts a
// screen away here, while the CD screen takes 0.
void GUIControl::HideIntroScreens() {
    if (level_ != nullptr) level_->SetState(-1);
    if (hud_ != nullptr) hud_->ToggleHUD(false);
    if (over_ != nullptr) over_->SetState(-1);
    if (slidePanel_ != nullptr) slidePanel_->ToggleActive(false);
    if (cd_ != nullptr) cd_->SetState(0);
    if (thirdUmpire_ != nullptr) thirdUmpire_->SetState(-1);
}

// Delayed calls drive the intro. With t = 5 the sound comes at 0.4, the ball and the quad go at 5,
// and the camera goes and CD state 1 begins at 6. The last call is scheduled from inside EndIntro,
// so its delay counts from there and not from the start.
void GUIControl::ShowStartAnimation(float t) {
    FindScreens();
    Invoke("IntroSound", INTRO_SOUND_DELAY, [this] {
        if (sound_ != nullptr) sound_->PlayClip(SoundList::IntroFX);
    });
    if (ballControl_ != nullptr) {
        ballControl_->ShowBall(true);
        ballControl_->setPos(INTRO_BALL_FROM);
        ballControl_->MoveToPos(INTRO_BALL_TO, INTRO_BALL_TIME, INTRO_BOUNCE_PERCENT, 1, 2);
    }
    Show(SplashScreen, false);
    Show(IntroQuad, true);
    HideIntroScreens();
    Invoke("EndIntro", t, [this] {
        if (ballControl_ != nullptr) ballControl_->ShowBall(false);
        Show(IntroQuad, false);
        if (level_ != nullptr) level_->SetState(-1);
        Invoke("AfterIntro", INTRO_CAMERA_AFTER, [this] {
            if (SecCamera != nullptr) {
                scene().Destroy(*SecCamera);
                // Cleared so that SkipStartAnimation or a second intro does not destroy the camera
                // twice.
                SecCamera = nullptr;
            }
            if (cd_ != nullptr) cd_->SetState(1);
        });
    });
}

// Goes straight to the state the played intro ends in: ball and quad hidden, camera gone, CD state
// 1, with no delayed calls of its own.
void GUIControl::SkipStartAnimation() {
    FindScreens();
    if (ballControl_ != nullptr) ballControl_->ShowBall(false);
    Show(SplashScreen, false);
    Show(IntroQuad, false);
    HideIntroScreens();
    if (SecCamera != nullptr) {
        scene().Destroy(*SecCamera);
        SecCamera = nullptr;
    }
    if (cd_ != nullptr) cd_->SetState(1);
}

// Showing the level screen also puts away the slide panel, the game-over screen and the third
// umpire; hiding it touches nothing but the level screen. The wait time goes in ahead of SetState
// in both branches, so the state change can already use it.
void GUIControl::ToggleLevel(bool em, int st, int sc, const std::string& tm, int waittime) {
    FindScreens();
    const float wait = static_cast<float>(waittime);
    if (!em) {
        if (level_ != nullptr) {
            level_->SetWaitTime(wait);
            level_->SetState(-1);
        }
        return;
    }
    if (hud_ != nullptr) hud_->ToggleHudOn(true);
    if (slidePanel_ != nullptr) slidePanel_->ToggleActive(false);
    if (over_ != nullptr) over_->SetState(-1);
    if (level_ != nullptr) {
        level_->SetWaitTime(wait);
        level_->SetState(st);
        level_->SetScore(sc);
    }
    if (thirdUmpire_ != nullptr) thirdUmpire_->SetState(-1);
    if (level_ != nullptr) level_->SetFieldName(tm);
}

// ToggleHudOn gets the opposite of ToggleHUD's flag. Turning the HUD off stops after those two
// calls and leaves the other screens as they are; turning it on puts four of them away.
void GUIControl::ToggleHUD(bool em) {
    FindScreens();
    if (hud_ != nullptr) {
        hud_->ToggleHudOn(!em);
        hud_->ToggleHUD(em);
    }
    if (!em) return;
    if (over_ != nullptr) over_->SetState(-1);
    if (level_ != nullptr) level_->SetState(-1);
    if (slidePanel_ != nullptr) slidePanel_->ToggleActive(false);
    if (thirdUmpire_ != nullptr) thirdUmpire_->SetState(-1);
}

// Hiding touches only the game-over screen. Showing asks for the interstitial first, then raises
// state 1, and passes the score last, once the screen has been given that state.
void GUIControl::ToggleGameOver(bool em, int sc) {
    FindScreens();
    if (!em) {
        if (over_ != nullptr) over_->SetState(-1);
        return;
    }
    if (GameObject* ads = scene().Find("AdsControl")) {
        if (auto* interstitial = ads->GetComponentInChildren<IInterstitialControl>())
            interstitial->ShowInterstitial();
    }
    if (over_ != nullptr) over_->SetState(1);
    if (hud_ != nullptr) hud_->ToggleHUD(false);
    if (level_ != nullptr) level_->SetState(-1);
    if (thirdUmpire_ != nullptr) thirdUmpire_->SetState(-1);
    if (over_ != nullptr) over_->SetScore(sc);
}

// Works on the pointer an earlier FindScreens left, as do the small switches below; before that it
// does nothing.
void GUIControl::TogglePanel(bool em) {
    if (slidePanel_ != nullptr) slidePanel_->ToggleActive(em);
}

// False does not put the umpire screen away: it moves it to state 2, while the -1 sent by the
// other screen changes is what clears it. The other screens are cleared for both values.
void GUIControl::ToggleThirdUmpire(bool em) {
    FindScreens();
    if (hud_ != nullptr) hud_->ToggleHUD(false);
    if (level_ != nullptr) level_->SetState(-1);
    if (over_ != nullptr) over_->SetState(-1);
    if (slidePanel_ != nullptr) slidePanel_->ToggleActive(false);
    if (thirdUmpire_ != nullptr) thirdUmpire_->SetState(em ? 1 : 2);
}

void GUIControl::Active_DRS_ThirdUmpire() {
    if (thirdUmpire_ != nullptr) thirdUmpire_->DRSViewAdButton();
}

void GUIControl::DeactivateStoreObject() {
    if (panel_ != nullptr) panel_->ShowPanel(false);
    if (scroll_ != nullptr) scroll_->DeactiveYourself();
}

void GUIControl::ShowSplash(float) {
    Show(SplashScreen, true);
}

void GUIControl::ToggleSetting(bool em) {
    if (setting_ != nullptr) setting_->ShowSetting(em);
}

void GUIControl::ToggleScrollPanel(bool em) {
    if (scroll_ != nullptr) scroll_->ToggleActivate(em);
}

void GUIControl::ToggleStoreItem(int n) {
    if (storeItem_ != nullptr) storeItem_->SetState(n);
}

// One screen serves three buttons by number: 1 from PrizeButton, 2 from TossButton, 3 from
// CoinButton, and -1 when the player goes back.
void GUIControl::TogglePrize(int n) {
    if (coin_ != nullptr) coin_->SetState(n);
}

void GUIControl::PanelToggle(bool em) {
    if (panel_ != nullptr) panel_->ShowPanel(em);
}

void GUIControl::ToggleGift(bool em, int n) {
    if (gift_ == nullptr) return;
    gift_->ToggleActivate(em);
    gift_->SetState(n);
}

void GUIControl::ToggleCreditPanel(bool em) {
    if (credit_ != nullptr) credit_->ShowPanel(em);
}

void GUIControl::TakeGift() {
    if (gift_ != nullptr) gift_->SetState(2);
}

void GUIControl::ToggleScreenShot(int n) {
    if (screenShot_ != nullptr) screenShot_->SetState(n);
}

void GUIControl::Feedbackis() {
    if (feedback_ != nullptr) feedback_->SetState(1);
}

void GUIControl::ToggleFeedback(bool em) {
    if (feedback_ != nullptr) feedback_->Set(em);
}

void GUIControl::Mute(bool em) {
    if (setting_ != nullptr) setting_->ToggleMute(em);
}

void GUIControl::Shake(bool em) {
    if (setting_ != nullptr) setting_->ToggleShake(em);
}

void GUIControl::Dive(bool em) {
    if (setting_ != nullptr) setting_->ToggleDive(em);
}

void GUIControl::Toggle(bool em) {
    if (setting_ != nullptr) setting_->ShowSetting(em);
}

// The buttons use three values: 0 under settings and gifts, 2 under the store and the prizes, and
// 1 on the way back from them.
void GUIControl::SwitchCD(int n) {
    if (cd_ != nullptr) cd_->SetState(n);
}

void GUIControl::EarnDisable() {
    Show(EarnCoin, false);
}

void GUIControl::DeActiveSettingButton() {
    if (scroll_ != nullptr) scroll_->Deactive_SettingButton();
}

void GUIControl::AndroidBackButton_OnPlayButton() {
    if (hud_ != nullptr) hud_->ActiveIt();
}

void GUIControl::StoreButton() {
    // Ignored while the back key's state says a game is being played, so the store does not open
    // over a match.
    if (BackState() == IAndroidBackButton::GAME_PLAY) return;
    ToggleScrollPanel(true);
    PanelToggle(true);
    SwitchCD(2);
    if (hud_ != nullptr) hud_->ToggleHUD(false);
    if (level_ != nullptr) level_->KillAllTap();
}

void GUIControl::StoreBackButton() {
    ToggleScrollPanel(false);
    PanelToggle(false);
    SwitchCD(1);
}

void GUIControl::StoreItemPlay() {
    ToggleStoreItem(3);
}

void GUIControl::StoreItemBack() {
    ToggleStoreItem(2);
    ToggleScrollPanel(true);
}

void GUIControl::PrizeButton() {
    EarnDisable();
    PanelToggle(true);
    TogglePanel(false);
    SwitchCD(2);
    TogglePrize(1);
}

void GUIControl::TossButton() {
    TogglePrize(2);
}

void GUIControl::CoinButton() {
    PanelToggle(true);
    SwitchCD(2);
    TogglePrize(3);
}

void GUIControl::WinPrizeBackButton() {
    PanelToggle(false);
    SwitchCD(1);
    if (gst_ != nullptr) gst_->ShowPanel();
    TogglePrize(-1);
}

void GUIControl::UI_GiftButton() {
    EarnDisable();
    PanelToggle(true);
    TogglePanel(false);
    SwitchCD(0);
    ToggleGift(true, 1);
}

void GUIControl::TakeGiftButton() {
    TakeGift();
}

// Leaves the gift the same way as BackGiftButton and then has GST show its panel, which the plain
// back does not do.
void GUIControl::PlayGiftButton() {
    BackGiftButton();
    if (gst_ != nullptr) gst_->ShowPanel();
}

void GUIControl::BackGiftButton() {
    PanelToggle(false);
    SwitchCD(1);
    ToggleGift(false, -1);
    TogglePrize(-1);
}

void GUIControl::SettingButton() {
    EarnDisable();
    PanelToggle(true);
    TogglePanel(false);
    ToggleSetting(true);
    SwitchCD(0);
}

// Closes settings and credits alike, because CreditButton swaps one for the other and either may
// be up when the player goes back.
void GUIControl::BackButton() {
    SwitchCD(1);
    PanelToggle(false);
    ToggleSetting(false);
    ToggleCreditPanel(false);
    if (gst_ != nullptr) gst_->ShowPanel();
}

void GUIControl::SettingPlay() {
    if (setting_ != nullptr) setting_->PlaySetting(false);
}

void GUIControl::CreditButton() {
    ToggleSetting(false);
    ToggleCreditPanel(true);
}

void GUIControl::UI_CreditBackButton() {
    ToggleSetting(true);
    ToggleCreditPanel(false);
}

void GUIControl::ResetButton() {
    PanelToggle(false);
    // Comes before the level state is set again, so that the over is planned with the tutorial
    // already reset.
    TutorialHooks(scene()).IsReseting();
    ToggleSetting(false);
    // On the level screen the coming over is planned already, and not as the first lesson's: it is
    // planned again (from the game-over screen the next game plans its first over anyway).
    if (GST* gst = GST::instance; gst != nullptr && gst->CurrentState() == GST::GAME_LEVEL)
        gst->SetState(GST::GAME_LEVEL);
}

void GUIControl::FeedBackButton() {
    OpenLink(supportEmail.empty() ? supportPage : "mailto:" + supportEmail);
    if (analytics_ != nullptr) analytics_->SendEvent(AnalKeys::Feedback, 1);
}

void GUIControl::FeedBackYes() {
    ToggleFeedback(true);
}

void GUIControl::FeedBackNo() {
    ToggleFeedback(false);
}

void GUIControl::MuteOn() {
    Mute(true);
    if (sound_ != nullptr) sound_->ToggleAudioSource(true);
}

void GUIControl::MuteOff() {
    Mute(false);
    if (sound_ != nullptr) sound_->ToggleAudioSource(false);
}

void GUIControl::SetShakeSwitch(bool on) {
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        if (auto* input = scene().FindUnderTagged<BatsmanInput>(tag)) input->ToggleGlobalShake(on);
    }
}

// The two calls take opposite flags: the settings screen gets true and the batsmen's shake switch
// gets false; ShakeOff mirrors this.
void GUIControl::ShakeOn() {
    Shake(true);
    SetShakeSwitch(false);
}

void GUIControl::ShakeOff() {
    Shake(false);
    SetShakeSwitch(true);
}

void GUIControl::DiveOn() {
    Dive(true);
}

void GUIControl::DiveOff() {
    Dive(false);
}

void GUIControl::ToggleLEFT() {
    if (setting_ != nullptr) setting_->ToggleButton(false);
}

void GUIControl::ToggleRIGHT() {
    if (setting_ != nullptr) setting_->ToggleButton(true);
}

void GUIControl::AdButton() {
    TogglePanel(false);
}

void GUIControl::RateButton() {
    OpenLink(storeUrl);
}

// Without a web address to give (a copy whose homepage is its own README) the text ends at the
// question rather than point friends at nothing.
std::string GUIControl::DownloadLine() const {
    return downloadLink.empty() ? "" : " Download Zintara here : " + downloadLink;
}

std::string GUIControl::GameOverShareText() const {
    const int score = gst_ != nullptr ? gst_->GetScore() : 0;
    return "I just scored " + std::to_string(score) + " in Zintara! You?" + DownloadLine();
}

std::string GUIControl::GiftShareText() const {
    return "I just won an amazing prize in Zintara. You?" + DownloadLine();
}

// The share and the clip are asked for separately; the clip needs both a ClipControl and the
// scene's clip service.
void GUIControl::UI_GameOverShare() {
    if (ShareControl* share = ShareControl::instance)
        share->Share("Zintara", GameOverShareText(), ShareCards::Card::Score);
    // And the clip of the game's moment, where clips can be made.
    if (ClipControl* clip = ClipControl::instance; clip != nullptr && scene().services().clips != nullptr)
        clip->Request();
}

void GUIControl::UI_GiftShare() {
    if (ShareControl* share = ShareControl::instance)
        share->Share("Zintara", GiftShareText(), ShareCards::Card::Prize);
}

void GUIControl::OpenLink(const std::string& address) {
    // Headless runs and tests have no opener: they open nothing.
    ShareControl::OpenLinkIn(scene(), address);
}
