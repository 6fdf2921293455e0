#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "store/CentreWindow.h"
#include "store/DiveID.h"

class GameObject;
class Transform;
class UIButton;
class UIImage;
class UIScrollStrip;
class UIText;

// The dive store beside the team strip: the three packs (3, 5 and 8 dives) in a strip that works
// like the team strip; the button under the centred pack adds its dives at once.
class DiveGen : public Component {
public:
    static DiveGen* instance;

    std::vector<std::string> list;
    UIText* teamName = nullptr;
    UIImage* mainGuy = nullptr;
    UIText* price = nullptr;
    UIButton* BuyPick = nullptr;
    UIScrollStrip* touchRect = nullptr;
    bool shouldUpdate = true;
    Transform* oldChild = nullptr;
    float deltaX = 20;
    float minX = 0;
    float maxX = 0;
    std::string buyImage = "buyButton";
    std::string buyImagePressed = "buyButtonPressed";
    // The button says what it gives: "GET 3 DIVES".
    std::string buyLabelStart = "GET ";
    std::string buyLabelEnd = " DIVES";
    // Under the button when the economy could not give the pack.
    std::string notGivenLabel = "NOT AVAILABLE";
    float itemSpacing = 120;
    Vector2 itemSize{90, 112};
    float popFrom = 0.8f;
    float popSeconds = 0.3f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    DiveID currentTeam() const { return t_; }
    void SetCurrentTeam(DiveID d);

    void CreateStore();
    void OnDrag();
    void UpdateMain();
    void BuyOrChooseCurrentTeam();
    void Step(int direction);
    void CentreOn(DiveID d);

    static std::string GetSpriteName(DiveID d);
    static std::string GetDiveName(DiveID d);
    // How many dives a pack holds; 0 for a value that is no pack.
    static int DivesIn(DiveID d);
    Transform* ItemOf(DiveID d) const;
    // Dives given by this store since the scene began.
    int divesBought() const { return divesBought_; }

private:
    void Centre(Transform& item);

    DiveID t_ = DiveID::DIVE3;
    CentreWindow window_;
    std::vector<GameObject*> items_;
    int divesBought_ = 0;
};
