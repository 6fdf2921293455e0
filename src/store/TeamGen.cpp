/*
 * Fills the team strip, keeps the enlarged picture, count and button in step with the centred
 * card, and gets or takes that card's team. CreateStore runs on enabling and after a purchase; it
 * reuses the cards, recounts them and centres one. Centring goes through Centre and SetCurrentTeam
 * to UpdateMain, which draws everything from t_ and the economy's balances. BuyOrChooseCurrentTeam
 * branches on ownership to Take or Buy. oldChild, the card now enlarged, is the shared state: with
 * it null neither UpdateMain nor BuyOrChooseCurrentTeam does anything.
 */
#include "store/TeamGen.h"

#include <algorithm>

#include "core/ISoundControl.h"
#include "core/Keys.h"
#include "levels/LevelGenerator.h"
#include "levels/TeamHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"
#include "services/Analytics.h"
#include "store/DiveGen.h"
#include "store/STI.h"
#include "store/StoreControl.h"
#include "store/StorePurchase.h"
#include "store/TeamIDScript.h"
#include "ui/GUIControl.h"
#include "ui/ILevelGUIControl.h"
#include "ui/IStoreItemControl.h"

TeamGen* TeamGen::instance = nullptr;

namespace {

// Both values go into unlockedFirstTeam only while it is still 0, so the first way a team was come
// by stays on record: a team got here leaves 2, and taking it afterwards does not turn that into
// 1.
constexpr int FIRST_TEAM_TAKEN = 1;
constexpr int FIRST_TEAM_BOUGHT = 2;
constexpr float LOADER_TURN_SECONDS = 0.5f;
// Just short of a full turn, since 360 degrees is the same orientation as 0 and could leave a
// rotation to it no distance to cover.
constexpr float LOADER_TURN = 359.99f;
constexpr float FADE_SECONDS = 0.1f;

EconomyStore* Economy(Scene& scene) {
    return scene.services().economy != nullptr ? scene.services().economy : EconomyStore::instance;
}

}  // namespace

void TeamGen::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
}

void TeamGen::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TeamGen::Start() {
    GiveDefaultTeam(scene());
}

void TeamGen::GiveDefaultTeam(Scene& scene) {
    if (EconomyStore* economy = Economy(scene); economy != nullptr) {
        const std::string id = STI::GetTeamID(TeamID::DEF);
        if (economy->GetBalance(id) <= 0) economy->Give(id, 1);
    }
}

void TeamGen::OnEnable() {
    CreateStore();
}

bool TeamGen::IsOwned(TeamID team) const {
    const EconomyStore* economy = Economy(scene());
    return economy != nullptr && economy->GetBalance(STI::GetTeamID(team)) > 0;
}

void TeamGen::BuildItems() {
    if (!items_.empty() || touchRect == nullptr || touchRect->content == nullptr) return;
    list = GUIControl::storeItemPictures;
    for (int i = 0; i < TEAM_COUNT; ++i) {
        const TeamID team = static_cast<TeamID>(i);
        GameObject& item = scene().CreateObject(TeamHandler::StoreName(team), touchRect->content);
        item.AddComponent<UIRect>(itemSize);
        auto* image = item.AddComponent<UIImage>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        item.AddComponent<TeamIDScript>()->SetTeamId(team);
        item.transform.localPosition = {static_cast<float>(i) * itemSpacing, 0, 0};
        // The name on its band at the card's foot, written at the screen's own size.
        GameObject& band = scene().CreateObject("NameBand", &item.transform);
        band.AddComponent<UIRect>(Vector2{cardNameBox.width, cardNameBox.height})
            ->SetLocalPosition(cardNameBox.center());
        auto* plate = band.AddComponent<UIImage>();
        plate->color = cardNameBand;
        plate->cornerRadius = cardNameBox.height * 0.25f;
        plate->raycastTarget = false;
        const CardName name = NameOn(team, cardNameBox.width);
        TextStyle style = cardNameStyle;
        style.fontSize = name.fontSize;
        band.AddComponent<UIText>(name.text, style);
        items_.push_back(&item);
    }
}

void TeamGen::CreateStore() {
    loadSeq.Kill();
    BuildItems();
    // Both counters start over on each refresh, or reopening the store would add the cards again.
    // UnlockTeam holds the number the next owned team will get, hence 1.
    LockedTeam = 0;
    UnlockTeam = 1;
    const bool adsOwned = IsOwned(TeamID::RemoveAds);
    // The items are made once and refreshed here; the remove-ads item leaves the strip once owned.
    float x = 0;
    for (GameObject* item : items_) {
        const TeamID team = item->GetComponent<TeamIDScript>()->GetTeamId();
        auto* image = item->GetComponent<UIImage>();
        if (team == TeamID::RemoveAds && adsOwned) {
            item->SetActive(false);
            // The hidden card is still counted, because CountText takes one off for the remove-ads
            // item whether it is shown or not: 66 pictured cards read 65 before and after it is
            // owned.
            ++LockedTeam;
            continue;
        }
        item->SetActive(true);
        item->transform.localPosition = {x, 0, 0};
        item->transform.localScale = {1, 1, 1};
        // x moves on only past a shown card, so the strip closes up with no gap where the hidden
        // one was.
        x += itemSpacing;
        const std::string* picture = GUIControl::FindStorePicture(TeamHandler::StoreName(team));
        image->picture = picture != nullptr ? *picture : std::string();
        // A card the art does not have is not counted.
        if (picture != nullptr) ++LockedTeam;
        const bool owned = IsOwned(team);
        image->color = owned ? Color::White() : m;
        // UT takes the number before the increment, so it ends as the count of owned teams: three
        // of them give 1, 2, 3 and leave UnlockTeam at 4. With none owned UT keeps its earlier
        // value.
        if (owned && team != TeamID::RemoveAds) UT = UnlockTeam++;
    }
    LayWindow();
    // The rebuilt strip centres the same team again (its card may have left: then the first card);
    // the very first build centres the batting side.
    TeamID keep = t_;
    // t_ means something only once a card has been centred; before that it is just the default
    // team, which stands if there is no TeamHandler.
    if (!hasCentre_) {
        if (const TeamHandler* teams = TeamHandler::instance) keep = teams->currentBattingTeam;
    }
    // The card enlarged until now gets its opacity and name back before oldChild is dropped, since
    // Centre finds the card to restore through oldChild alone.
    if (oldChild != nullptr) {
        if (auto* image = oldChild->gameObject().GetComponent<UIImage>()) image->opacity = 1;
        if (Transform* band = oldChild->Find("NameBand")) band->gameObject().SetActive(true);
    }
    oldChild = nullptr;
    shouldUpdate = true;
    CentreOn(keep);
    FadeInMainPicture(mainGuyObject, FADE_SECONDS);
    // The cover goes up after CentreOn, because UpdateMain, which centring leads to, takes it
    // down. From then on the next UpdateMain or the timer ends it, whichever comes first.
    if (StoreFirstSession) {
        StoreFirstSession = false;
        ShowCover(true);
        // The name must match the one DeactiveLoadingPanel cancels, or the timer would outlive an
        // early close.
        Invoke("DeactiveLoadingPanel", coverSeconds, [this] { DeactiveLoadingPanel(); });
    }
}

void TeamGen::ShowCover(bool on) {
    if (BlackPanel != nullptr) BlackPanel->SetActive(on);
    if (Loader == nullptr) return;
    Loader->SetActive(on);
    loadSeq.Kill();
    if (!on) return;
    Loader->transform.localEulerAngles = {0, 0, 0};
    loadSeq = scene()
                  .tweens()
                  .LocalRotate(Loader->transform, {0, 0, LOADER_TURN}, LOADER_TURN_SECONDS)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(-1)
                  .SetUpdate(true)
                  .SetTarget(Loader);
}

void TeamGen::DeactiveLoadingPanel() {
    CancelInvoke("DeactiveLoadingPanel");
    ShowCover(false);
}

Transform* TeamGen::ItemOf(TeamID team) const {
    return ShownItemWhere(
        [team](const GameObject& o) { return o.GetComponent<TeamIDScript>()->GetTeamId() == team; });
}

void TeamGen::CentreOn(TeamID team) {
    CentreOnItem(ItemOf(team));
}

void TeamGen::Centre(Transform& item) {
    const auto* id = item.gameObject().GetComponent<TeamIDScript>();
    if (id == nullptr) return;
    if (teamName != nullptr) teamName->SetText(TeamHandler::DisplayName(id->GetTeamId()));
    // The small card's name hides with it, under the enlarged card's own.
    if (oldChild != nullptr) {
        // The old band comes back before the new one hides, so centring the same card twice still
        // ends with its name hidden.
        if (Transform* band = oldChild->Find("NameBand")) band->gameObject().SetActive(true);
    }
    if (Transform* band = item.Find("NameBand")) band->gameObject().SetActive(false);
    MarkCentred(item);
    SetCurrentTeam(id->GetTeamId());
}

void TeamGen::SetCurrentTeam(TeamID team) {
    t_ = team;
    hasCentre_ = true;
    UpdateMain();
}

CardName TeamGen::NameOn(TeamID team, float width) const {
    const std::string shortName =
        team == TeamID::RemoveAds ? removeAdsShortName : TeamHandler::ShortName(team);
    return CardName::For(TeamHandler::DisplayName(team), shortName, cardNameStyle, width);
}

std::string TeamGen::CountText() const {
    return std::to_string(UT) + "/" + std::to_string(LockedTeam - 1);
}

void TeamGen::UpdateMain() {
    if (oldChild == nullptr) return;
    PopMainPicture();
    if (TeamData != nullptr) TeamData->SetText(CountText());
    if (mainGuyObject != nullptr && !mainGuyObject->activeSelf()) mainGuyObject->SetActive(true);
    DeactiveLoadingPanel();
    const bool owned = IsOwned(t_);
    if (BuyPick != nullptr) {
        if (auto* face = BuyPick->gameObject().GetComponent<UIImage>()) {
            face->color = owned ? pickImage : buyImage;
        }
        if (UIText* label = UIBuilder::LabelOf(*BuyPick)) label->SetText(owned ? pickLabel : buyLabel);
    }
    if (mainGuy != nullptr) mainGuy->color = owned ? Color::White() : m;
    if (mainName != nullptr) {
        const auto* rect = mainName->gameObject().GetComponent<UIRect>();
        const CardName name = NameOn(t_, rect != nullptr ? rect->size.x : 0);
        mainName->SetText(name.text);
        mainName->style.fontSize = name.fontSize;
    }
    if (lockIcon != nullptr) lockIcon->SetActive(!owned);
    // Wipes the notGivenLabel left by a failed try, so the message lasts only until the next
    // refresh.
    if (price != nullptr) price->SetText("");
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::ButtonClick);
}

void TeamGen::BuyOrChooseCurrentTeam() {
    if (oldChild == nullptr) return;
    if (IsOwned(t_)) {
        Take(t_);
    } else {
        Buy(t_);
    }
}

void TeamGen::Buy(TeamID team) {
    // Picture and name are kept before the rebuild, which can centre another card: once remove-ads
    // is owned its card leaves the strip, and mainGuy and teamName may then show a different item.
    // The new-item screen and analytics use these copies.
    temp = mainGuy != nullptr ? mainGuy->picture : std::string();
    tempName = teamName != nullptr ? teamName->text : std::string();
    const bool removeAds = team == TeamID::RemoveAds;
    bool given = false;
    // The team and the flags that go with it are saved together.
    StorePurchase::Run(scene(), [&] {
        EconomyStore* economy = Economy(scene());
        // given is read straight after Run, so the lambda has to have run by then; both flags are
        // set only once the item was given.
        given = economy != nullptr && economy->Give(STI::GetTeamID(team), 1);
        if (!given) return;
        if (prefs_.Get(Keys::unlockedFirstTeam) == 0 && !removeAds)
            prefs_.Set(Keys::unlockedFirstTeam, FIRST_TEAM_BOUGHT);
        if (removeAds && prefs_.Get(Keys::IsRemoveAds) == 0) prefs_.Set(Keys::IsRemoveAds, 1);
    });
    // Nothing was given (the economy does not know the item): no celebration of a team not owned.
    if (!given) {
        if (price != nullptr) price->SetText(notGivenLabel);
        return;
    }
    CreateStore();
    if (dives != nullptr) dives->CreateStore();
    UpdateMain();
    shouldUpdate = true;
    if (gui == nullptr) gui = GUIControl::instance;
    if (gui != nullptr) {
        gui->SwitchCD(-1);
        gui->ToggleScrollPanel(false);
        gui->DeActiveSettingButton();
    }
    if (store == nullptr) store = scene().FindComponent<IStoreItemControl>();
    if (store != nullptr) {
        store->Change(temp, tempName);
        store->SetState(1);
    }
    if (Analytics* analytics = Analytics::instance) analytics->SendTeamUnlockedEvent(tempName);
}

void TeamGen::Take(TeamID team) {
    if (TeamHandler* teams = TeamHandler::instance) {
        // Selecting comes first: GetCurrentTeamNames below is read after it, so it gives the new
        // pairing.
        teams->SelectBatsmenTeam(team);
        // A new side is drawn to field against the new batting side: the level screen under the store
        // names both, and must not go on announcing the old match.
        if (auto* level = scene().FindComponent<ILevelGUIControl>())
            level->SetFieldName(teams->GetCurrentTeamNames());
    }
    if (LevelGenerator* level = LevelGenerator::instance) level->PlaceFielderStore();
    if (gui == nullptr) gui = GUIControl::instance;
    if (gui != nullptr) {
        gui->SwitchCD(1);
        gui->ToggleScrollPanel(false);
    }
    if (panel != nullptr) panel->SetActive(false);
    // The menu the store was opened from comes back, with the back key.
    if (StoreControl* control = StoreControl::instance) control->CloseStore();
    if (Analytics* analytics = Analytics::instance) analytics->SendTeamEvent(TeamHandler::StoreName(team));
    // The default team is left out because everyone is given it, so playing with it says nothing
    // about a team won. A team got through Buy has already set 2, and the test for 0 keeps that.
    if (prefs_.Get(Keys::unlockedFirstTeam) == 0 && team != TeamID::RemoveAds && team != TeamID::DEF)
        prefs_.Set(Keys::unlockedFirstTeam, FIRST_TEAM_TAKEN);
}
