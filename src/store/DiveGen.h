#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Vector2.h"
#include "store/DiveID.h"
#include "store/StoreStrip.h"

class GameObject;
class Transform;
class UIButton;
class UIImage;
class UIScrollStrip;
class UIText;

// The dive store beside the team strip: the three packs (3, 5 and 8 dives) in a strip that works
// like the team strip; the button under the centred pack adds its dives at once.
class DiveGen : public StoreStrip {
public:
    static DiveGen* instance;

    std::vector<std::string> list;
    UIText* price = nullptr;
    UIButton* BuyPick = nullptr;
    // The button's face colour: packs are always bought.
    Color buyImage = Color::FromHex("#2EAD4B");
    // The button says what it gives: "GET 3 DIVES".
    std::string buyLabelStart = "GET ";
    std::string buyLabelEnd = " DIVES";
    // Under the button when the economy could not give the pack.
    std::string notGivenLabel = "NOT AVAILABLE";
    Vector2 itemSize{90, 112};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    DiveID currentTeam() const { return t_; }
    void SetCurrentTeam(DiveID d);

    void CreateStore();
    void UpdateMain();
    void BuyOrChooseCurrentTeam();
    void CentreOn(DiveID d);

    static std::string GetSpriteName(DiveID d);
    static std::string GetDiveName(DiveID d);
    // How many dives a pack holds; 0 for a value that is no pack.
    static int DivesIn(DiveID d);
    Transform* ItemOf(DiveID d) const;
    // Dives given by this store since the scene began.
    int divesBought() const { return divesBought_; }

protected:
    void Centre(Transform& item) override;

private:
    DiveID t_ = DiveID::DIVE3;
    int divesBought_ = 0;
};
