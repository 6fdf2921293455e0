#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/IGUIControl.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "ui/IAndroidBackButtonGUI.h"

class Analytics;
class BallControl;
class GameObject;
class GST;
class IAndroidBackButton;
class ICDControl;
class ICreditPanelControl;
class IFeedBackControl;
class IFreeTeamGift;
class IGiftControl;
class IHUDControl;
class ILevelGUIControl;
class IOverGUIControl;
class IPanelControl;
class IScreenShotControl;
class IScrollControl;
class ISettingControl;
class ISlidePanelControl;
class ISoundControl;
class IStoreItemControl;
class IThirdUmpireControl;
class PictureSource;

// The switchboard of the screens (the object tagged "GUI"): one operation per screen change for the
// match flow, one per button of the menus, the intro, and the shared list of store-item pictures.
class GUIControl : public Component, public IGUIControl, public IAndroidBackButtonGUI {
public:
    static GUIControl* instance;

    // Every picture of the store sheets "Store/sheetStoreItems1".."6", in that order, by full name.
    static std::vector<std::string> storeItemPictures;
    // The full name of the store picture with this frame name ("IND", "storeDive_x3"), or nullptr.
    static const std::string* FindStorePicture(std::string_view spriteName);
    // Fills the shared list from the art (an empty list without it).
    static void LoadStorePictures(PictureSource* pictures);

    // The screens, found through their interfaces on these objects (or anywhere in the scene).
    GameObject* Hud = nullptr;
    GameObject* Level = nullptr;
    GameObject* Over = nullptr;
    GameObject* SlidePanel = nullptr;
    GameObject* CD = nullptr;
    GameObject* ThirdUmpire = nullptr;
    GameObject* SettingPanel = nullptr;
    GameObject* Panel = nullptr;
    GameObject* Gift = nullptr;
    GameObject* CreditPanel = nullptr;
    GameObject* Coin = nullptr;
    GameObject* ScrollPanel = nullptr;
    GameObject* FeedBack = nullptr;
    GameObject* StoreItem = nullptr;
    GameObject* ScreenSht = nullptr;
    GameObject* EarnCoin = nullptr;
    GameObject* SplashScreen = nullptr;
    GameObject* IntroQuad = nullptr;
    GameObject* SecCamera = nullptr;
    GameObject* ball = nullptr;
    // The art the store pictures come from (the scene's own when left unset).
    PictureSource* pictures = nullptr;
    // Where the link actions go: the support address, the game's store page, the download link.
    // Where "write to us" goes: the mail address, or the support page when there is none.
    std::string supportEmail;
    std::string supportPage;
    std::string storeUrl;
    std::string downloadLink;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Screen changes.
    void ShowStartAnimation(float t) override;
    void SkipStartAnimation() override;
    void ToggleLevel(bool em, int st, int sc, const std::string& tm, int waittime) override;
    void ToggleLevel(bool em) { ToggleLevel(em, 1, -1, "IND VS AUS", 0); }
    void ToggleHUD(bool em) override;
    void ToggleGameOver(bool em, int sc) override;
    void TogglePanel(bool em) override;
    void ToggleThirdUmpire(bool em) override;
    void Active_DRS_ThirdUmpire() override;
    void DeactivateStoreObject() override;
    void ShowSplash(float wt);

    // Panel switches.
    void ToggleSetting(bool em);
    void ToggleScrollPanel(bool em);
    void ToggleStoreItem(int n);
    void TogglePrize(int n);
    void PanelToggle(bool em);
    void ToggleGift(bool em, int n);
    void ToggleCreditPanel(bool em);
    void TakeGift();
    void ToggleScreenShot(int n);
    void Feedbackis();
    void ToggleFeedback(bool em);
    void Mute(bool em);
    void Shake(bool em);
    void Dive(bool em);
    void Toggle(bool em);
    void SwitchCD(int n);
    void EarnDisable() override;
    void DeActiveSettingButton();
    void AndroidBackButton_OnPlayButton() override;

    // Button actions.
    void StoreButton();
    void StoreBackButton() override;
    void StoreItemPlay();
    void StoreItemBack();
    void PrizeButton();
    void TossButton();
    void CoinButton();
    void WinPrizeBackButton() override;
    void UI_GiftButton();
    void TakeGiftButton();
    void PlayGiftButton() override;
    void BackGiftButton();
    void SettingButton();
    void BackButton() override;
    void SettingPlay() override;
    void CreditButton();
    void UI_CreditBackButton() override;
    void ResetButton();
    void FeedBackButton();
    void FeedBackYes();
    void FeedBackNo() override;
    void MuteOn();
    void MuteOff();
    void ShakeOn();
    void ShakeOff();
    void DiveOn();
    void DiveOff();
    void ToggleLEFT();
    void ToggleRIGHT();
    void AdButton();
    void RateButton();
    void UI_GameOverShare();
    void UI_GiftShare();

    // The text the score share goes out with.
    std::string DownloadLine() const;
    std::string GameOverShareText() const;
    std::string GiftShareText() const;

private:
    void FindScreens();
    void HideIntroScreens();
    void SetShakeSwitch(bool on);
    void OpenLink(const std::string& address);
    int BackState() const;

    Prefs prefs_;
    GST* gst_ = nullptr;
    Analytics* analytics_ = nullptr;
    BallControl* ballControl_ = nullptr;
    ISoundControl* sound_ = nullptr;
    IAndroidBackButton* back_ = nullptr;
    IHUDControl* hud_ = nullptr;
    ILevelGUIControl* level_ = nullptr;
    IOverGUIControl* over_ = nullptr;
    ISlidePanelControl* slidePanel_ = nullptr;
    ICDControl* cd_ = nullptr;
    IThirdUmpireControl* thirdUmpire_ = nullptr;
    ISettingControl* setting_ = nullptr;
    IPanelControl* panel_ = nullptr;
    IGiftControl* gift_ = nullptr;
    ICreditPanelControl* credit_ = nullptr;
    IFreeTeamGift* coin_ = nullptr;
    IScrollControl* scroll_ = nullptr;
    IFeedBackControl* feedback_ = nullptr;
    IStoreItemControl* storeItem_ = nullptr;
    IScreenShotControl* screenShot_ = nullptr;
};
