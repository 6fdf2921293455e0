/*
 * Runs a menu that offers a video, teams and a prize, each lit and moving while it can be had and
 * dim otherwise. Shown sets the look and starts two motions: Seq1 swells the available buttons and
 * Seq2 bobs their images; Seq3 carries the message strip when an offer is pressed too early.
 * Update compares fresh readiness with the stored flags and rebuilds the pulse on a change.
 * OnDisable schedules DoThis, which folds the menu flat for the next Shown, and Shown cancels it
 * if the menu returns first.
 */
#include "ui/GameMenu.h"

#include "core/MotionSetting.h"

#include <string>

#include "core/IAdverts.h"
#include "core/IAndroidBackButton.h"
#include "core/Keys.h"
#include "core/Store.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

GameMenu* GameMenu::instance = nullptr;

namespace {

void Fade(Scene& scene, GameObject* o, float to, float seconds) {
    if (o == nullptr) return;
    if (auto* image = o->GetComponent<UIImage>()) UIFade::Image(scene.tweens(), *image, to, seconds);
}

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

bool PopUpUp(int backState) {
    return backState == IAndroidBackButton::SHARE_SCORE || backState == IAndroidBackButton::FEEDBACK;
}

}  // namespace

void GameMenu::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
}

void GameMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameMenu::OnEnable() {
    Shown();
}

void GameMenu::OnDisable() {
    // shown_ makes a second disable do nothing, and clearing it stops Update's work at once, ahead
    // of the delayed reset.
    if (!shown_) return;
    shown_ = false;
    mainMenuIn_ = false;
    Show(Tap1, false);
    Show(Tap2, false);
    Show(UpDown, false);
    Show(MainMenu, false);
    // The reset runs on the canvas' clock even while the menu is away, so it is done by the time the
    // menu comes back (a disabled component's timed calls still run here).
    Invoke("DoThis", resetDelay, [this] { DoThis(); });
}

int GameMenu::Coins() const {
    const EconomyStore* economy = scene().services().economy;
    return economy != nullptr ? economy->GetBalance(Store::GOLD_COIN_ID) : 0;
}

// Once SeenAVideo is set the offer stays off, even with a video to show.
bool GameMenu::VideoReady() const {
    return adverts_ != nullptr && adverts_->CanShowVideoAd() && prefs_.Get(Keys::SeenAVideo) == 0;
}

bool GameMenu::TeamReady() const {
    return Coins() >= TEAM_COST;
}

// Ready when Check() says false; without a TimeControl the prize is not offered.
bool GameMenu::PrizeReady() const {
    return TimeControl::instance != nullptr && !TimeControl::instance->Check();
}

void GameMenu::Shown() {
    Scene& s = scene();
    if (adverts_ == nullptr) adverts_ = s.FindComponent<IAdverts>();
    if (back_ == nullptr) back_ = s.FindComponent<IAndroidBackButton>();
    // Recorded once only: MainMenuIn moves the object, and a showing that cut an earlier slide
    // short would take a halfway place for the rest.
    if (MainMenu != nullptr && !restRecorded_) {
        mainMenuRest_ = MainMenu->transform.localPosition;
        restRecorded_ = true;
    }
    // A reset still waiting from the last OnDisable would fold the menu flat after it has come
    // back.
    CancelInvoke("DoThis");
    shown_ = true;
    mainMenuIn_ = false;

    Show(MainMenu, false);
    time = 0.3f;
    // A pop-up of the game over that is still up (the share screen, the rate prompt) keeps the back
    // key: it hands it to this menu when it closes.
    if (back_ != nullptr && !PopUpUp(back_->GetCurrentState()))
        back_->SetCurrentState(IAndroidBackButton::GAME_OVER);
    Seq1.Kill();
    Seq2.Kill();
    ImageTween();
    Tweens& tweens = s.tweens();
    // Unfolds from the flat (1, 0, 1) that DoThis leaves.
    tweens.Scale(transform(), Vector3{1, 1, 1}, unfoldTime).SetEase(Ease::OutBounce).SetTarget(&gameObject());
    if (VideoText != nullptr) VideoText->SetText("EARN\nCOINS");
    videoOn_ = VideoReady();
    SetMode(VideoButton, VideoImage, videoOn_);

    if (TeamText != nullptr) TeamText->SetText("GET\nTEAMS");
    teamOn_ = TeamReady();
    SetMode(TeamButton, TeamImage, teamOn_);
    // TeamHint also shows the finger, so teamOn_ is tested first: an offer that is not ready gets
    // no finger.
    if (teamOn_ && TeamHint()) time = hintTime;

    prizeOn_ = PrizeReady();
    SetMode(PrizeButton, PrizeImage, prizeOn_);
    if (prizeOn_ && PrizeHint()) time = hintTime;
    Pulse();

    Invoke("MainMenuIn", time, [this] {
        if (MainMenu == nullptr) return;
        const float h = scene().screenSize().y;
        MainMenu->SetActive(true);
        // The difference between position() and localPosition is what the parents add, and taking
        // it off makes mainMenuFrom count against the screen. With a rest of 100, parents adding
        // 400 and mainMenuFrom * h at -300, from is 100 - 400 - 300 = -600, which stands at -200
        // on the screen.
        const float from = mainMenuRest_.y -
                           (MainMenu->transform.position().y - MainMenu->transform.localPosition.y) +
                           mainMenuFrom * h;
        MainMenu->transform.localPosition = Vector3{mainMenuRest_.x, from, mainMenuRest_.z};
        scene()
            .tweens()
            .LocalMove(MainMenu->transform, mainMenuRest_, MotionTime(scene(), mainMenuSlide))
            .SetTarget(MainMenu);
        mainMenuIn_ = true;
    });
}

void GameMenu::SetMode(GameObject* button, GameObject* image, bool available) {
    const float to = available ? 1.0f : dimOpacity;
    Fade(scene(), button, to, fadeTime);
    Fade(scene(), image, to, fadeTime);
    // A button leaving the pulse may be caught mid-swell, so it drops to its resting size at once.
    if (button != nullptr && !available) button->transform.localScale = Vector3{restScale, restScale, 1};
}

bool GameMenu::TeamHint() {
    const bool hint = prefs_.Get(Keys::TapFirstTime) == 1 && prefs_.Get(Keys::TapSecTime) == 0;
    if (hint) Show(Tap2, true);
    return hint;
}

// The two hints exclude each other: this one needs TapFirstTime at 0, while TeamHint needs it at 1
// with TapSecTime still 0.
bool GameMenu::PrizeHint() {
    const bool hint = prefs_.Get(Keys::TapFirstTime) == 0;
    if (hint) Show(Tap1, true);
    return hint;
}

// Rebuilt whole on a change, since the running loop holds a fixed list of buttons. They swell one
// after another: with two offers a round takes four times pulseHalf, with three it takes six.
void GameMenu::Pulse() {
    Seq1.Kill();
    Seq1 = scene().tweens().NewSequence();
    Seq1.SetTarget(&gameObject());
    for (GameObject* b : {VideoButton, TeamButton, PrizeButton}) {
        if (b != nullptr) b->transform.localScale = Vector3{restScale, restScale, 1};
    }
    if (videoOn_) AppendPulse(VideoButton);
    if (teamOn_) AppendPulse(TeamButton);
    if (prizeOn_) AppendPulse(PrizeButton);
    Seq1.SetLoops(-1);
}

void GameMenu::AppendPulse(GameObject* button) {
    if (button == nullptr) return;
    Tweens& tweens = scene().tweens();
    Seq1.Append(tweens.Scale(button->transform, Vector3{pulseScale, pulseScale, 1}, pulseHalf));
    Seq1.Append(tweens.Scale(button->transform, Vector3{restScale, restScale, 1}, pulseHalf));
}

void GameMenu::Update() {
    if (!shown_) return;
    if (PrizeText != nullptr && TimeControl::instance != nullptr &&
        PrizeText->text != TimeControl::instance->timer)
        PrizeText->SetText(TimeControl::instance->timer);
    // The prize clock runs out while the menu is up: the button turns to its ready look at once.
    // An offer that comes or goes while the menu is up changes its look, joins or leaves the pulse, and
    // brings its finger for a first-time player.
    bool changed = false;
    const bool prize = PrizeReady();
    if (prize != prizeOn_) {
        prizeOn_ = prize;
        SetMode(PrizeButton, PrizeImage, prizeOn_);
        if (prizeOn_) PrizeHint();
        changed = true;
    }
    // A video can go (watched, or the service stopped having one) while the menu is up.
    const bool video = VideoReady();
    if (video != videoOn_) {
        videoOn_ = video;
        SetMode(VideoButton, VideoImage, videoOn_);
        changed = true;
    }
    const bool team = TeamReady();
    if (team != teamOn_) {
        teamOn_ = team;
        SetMode(TeamButton, TeamImage, teamOn_);
        if (teamOn_) TeamHint();
        changed = true;
    }
    // One rebuild serves all the changes of a frame, and it comes after the flags it reads are
    // settled.
    if (changed) Pulse();
}

void GameMenu::VideoPressed() {
    // The stored flag dates from the last check, so readiness is asked again; if the offer has
    // gone, the press gets the strip message instead of the action.
    if (videoOn_ && VideoReady()) {
        if (onVideo) onVideo();
        return;
    }
    Vide();
}

void GameMenu::TeamPressed() {
    if (teamOn_ && TeamReady()) {
        if (onTeams) onTeams();
        return;
    }
    Team();
}

void GameMenu::PrizePressed() {
    if (prizeOn_ && PrizeReady()) {
        if (onPrize) onPrize();
        return;
    }
    Prize();
}

void GameMenu::Vide() {
    if (UpDownText != nullptr) UpDownText->SetText("PLEASE TRY AGAIN LATER");
    UpDownFun();
}

void GameMenu::Team() {
    // With a cost of 100 and 40 coins the strip would read "60 COINS TO GO".
    if (UpDownText != nullptr) UpDownText->SetText(std::to_string(TEAM_COST - Coins()) + " COINS TO GO");
    UpDownFun();
}

void GameMenu::Prize() {
    const std::string left = TimeControl::instance != nullptr ? TimeControl::instance->TimeLeft() : "";
    if (UpDownText != nullptr) UpDownText->SetText("NEXT PRIZE IN " + left);
    UpDownFun();
}

void GameMenu::UpDownFun() {
    if (UpDown == nullptr) return;
    UpDown->SetActive(true);
    // A press while the strip is still moving starts it over from where it stands.
    Seq3.Kill();
    const float h = scene().screenSize().y;
    Tweens& tweens = scene().tweens();
    Transform& t = UpDown->transform;
    // The strip lives under the canvas directly: its heights are screen heights.
    const Vector3 at = t.localPosition;
    Seq3 = tweens.NewSequence();
    Seq3.SetTarget(UpDown);
    Seq3.Append(tweens.LocalMove(t, Vector3{at.x, stripShown * h, at.z}, stripMove));
    Seq3.AppendInterval(stripWait);
    Seq3.Append(tweens.LocalMove(t, Vector3{at.x, stripHidden * h, at.z}, stripMove));
    Seq3.AppendCallback([this] {
        if (UpDown != nullptr) UpDown->SetActive(false);
    });
}

void GameMenu::ImageTween() {
    Bob(false);
}

void GameMenu::Yoo() {
    Bob(true);
}

// Plays one pass and, through its last callback, starts the next by way of Yoo and ImageTween in
// turn. Each pass picks its images afresh, which a plain loop would not, so a new offer joins at
// the next one. The flag changes only which of the two follows.
void GameMenu::Bob(bool second) {
    Seq2.Kill();
    Tweens& tweens = scene().tweens();
    const float h = scene().screenSize().y;
    Seq2 = tweens.NewSequence();
    Seq2.SetTarget(&gameObject());
    const std::pair<GameObject*, bool> offers[] = {
        {VideoImage, VideoReady()}, {TeamImage, TeamReady()}, {PrizeImage, PrizeReady()}};
    bool any = false;
    for (const auto& [image, available] : offers) {
        if (image == nullptr || !available) continue;
        const Vector3 at = image->transform.localPosition;
        Seq2.Append(tweens.LocalMove(image->transform, Vector3{at.x, imageHigh * h, at.z}, bobHalf));
        Seq2.Append(tweens.LocalMove(image->transform, Vector3{at.x, imageLow * h, at.z}, bobHalf));
        any = true;
    }
    // Nothing to bob: look again a pass later (an offer may come while the menu is up).
    if (!any) Seq2.AppendInterval(2 * bobHalf);
    // Once the menu is hidden the chain of passes ends here.
    Seq2.AppendCallback([this, second] {
        if (shown_) second ? ImageTween() : Yoo();
    });
}

void GameMenu::DoThis() {
    transform().localScale = Vector3{1, 0, 1};
    Seq1.Kill();
    Seq2.Kill();
    Seq3.Kill();
    if (UpDown != nullptr) {
        UpDown->SetActive(false);
        if (auto* r = UpDown->GetComponent<UIRect>())
            r->SetLocalPosition({r->LocalPosition().x, stripHidden * scene().screenSize().y});
    }
    // Without a name this drops the calls still waiting, such as a MainMenuIn that has not fired.
    CancelInvoke();
}
