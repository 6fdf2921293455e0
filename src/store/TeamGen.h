#pragma once

#include <string>
#include <vector>

#include "core/Prefs.h"
#include "core/TeamID.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextStyle.h"
#include "store/CardName.h"
#include "store/StoreStrip.h"

class DiveGen;
class Scene;
class GameObject;
class GUIControl;
class IStoreItemControl;
class Transform;
class UIButton;
class UIImage;
class UIScrollStrip;
class UIText;

// The team store: a strip of every team's store card that the player drags and flings. The card at
// rest in the middle is shown enlarged with its name and the count of owned teams, and one button
// takes it (owned: it becomes the batting side) or gets it (not owned: it is given at once and the
// new-item screen celebrates it). The remove-ads item is sold here until it is owned.
class TeamGen : public StoreStrip {
public:
    static TeamGen* instance;

    // The shared store pictures, copied when the strip is first built.
    std::vector<std::string> list;
    GameObject* mainGuyObject = nullptr;
    // Over the enlarged picture of a team not owned.
    GameObject* lockIcon = nullptr;
    UIText* price = nullptr;
    UIText* TeamData = nullptr;
    UIButton* BuyPick = nullptr;
    // The store panel.
    GameObject* panel = nullptr;
    bool StoreFirstSession = true;
    // The button's two looks: its face's colour to get a team and to take one (the house button
    // otherwise, pressed by the house's own darkening).
    Color buyImage = Color::FromHex("#2EAD4B");
    Color pickImage = Color::FromHex("#4A9BF0");
    // What the button says in each look: there is no payment, so getting a team says so.
    std::string buyLabel = "GET FREE";
    std::string pickLabel = "PLAY WITH TEAM";
    // Under the button when the economy could not give the centred item.
    std::string notGivenLabel = "NOT AVAILABLE";
    std::string temp;
    std::string tempName;
    GameObject* BlackPanel = nullptr;
    GameObject* Loader = nullptr;
    Tween loadSeq;
    GUIControl* gui = nullptr;
    IStoreItemControl* store = nullptr;
    // The dive strip beside this one, rebuilt after a purchase here.
    DiveGen* dives = nullptr;
    int UnlockTeam = 1;
    int UT = 1;
    int LockedTeam = 0;
    // The dimmed look of a team not owned.
    Color m{0.35f, 0.35f, 0.4f, 1};
    // Strip item size in pixels.
    Vector2 itemSize{100, 125};
    // The names at the cards' feet (see CardName), written on a dark band: the style's size is the
    // largest a name is written at. The strip cards' band, in pixels around a card's centre; the
    // enlarged card's name is mainName (the assembly puts it on its band).
    TextStyle cardNameStyle;
    ScreenRect cardNameBox{-38, -53, 76, 24};
    Color cardNameBand{0.04f, 0.07f, 0.14f, 0.78f};
    UIText* mainName = nullptr;
    // The remove-ads item's short name (its row's is the default side's).
    std::string removeAdsShortName = "NO ADS";
    // How long the first-opening cover stays at most.
    float coverSeconds = 2;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    TeamID currentTeam() const { return t_; }
    // Setting the centred team refreshes the centre.
    void SetCurrentTeam(TeamID team);

    void CreateStore();
    void UpdateMain();
    void BuyOrChooseCurrentTeam();
    void DeactiveLoadingPanel();
    // Brings a team's card to the middle at once.
    void CentreOn(TeamID team);

    // Every player owns the default team: given when the store starts if missing.
    static void GiveDefaultTeam(Scene& scene);
    // "owned/total": 1/65 for a new player.
    std::string CountText() const;
    bool IsOwned(TeamID team) const;
    // The strip item of a team, or nullptr.
    Transform* ItemOf(TeamID team) const;
    // What a team's card says at its foot in a band this wide.
    CardName NameOn(TeamID team, float width) const;

protected:
    void Centre(Transform& item) override;

private:
    void BuildItems();
    void ShowCover(bool on);
    void Buy(TeamID team);
    void Take(TeamID team);

    TeamID t_ = TeamID::DEF;
    // A card has been centred: a rebuild centres the same team again.
    bool hasCentre_ = false;
    Prefs prefs_;
};
