/*
 * Builds the strip of dive packs and sells the one in the centre. CreateStore makes the items,
 * lays them out and centres a first pack; Centre names the centred pack and hands its id to
 * SetCurrentTeam, which keeps it in t_ and has UpdateMain redraw the button.
 * BuyOrChooseCurrentTeam gives the pack held in t_. Both UpdateMain and the purchase do nothing
 * while no item is centred (oldChild is null).
 */
#include "store/DiveGen.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"
#include "store/DiveIDScript.h"
#include "store/STI.h"
#include "store/StorePurchase.h"
#include "ui/GUIControl.h"

DiveGen* DiveGen::instance = nullptr;

namespace {

constexpr DiveID PACKS[] = {DiveID::DIVE3, DiveID::DIVE5, DiveID::DIVE8};
constexpr float FADE_SECONDS = 0.1f;

}  // namespace

void DiveGen::Awake() {
    instance = this;
}

void DiveGen::OnDestroy() {
    // Cleared only by the object it points to, so destroying an older store leaves a newer one
    // registered.
    if (instance == this) instance = nullptr;
}

void DiveGen::Start() {
    CreateStore();
}

std::string DiveGen::GetSpriteName(DiveID d) {
    switch (d) {
        case DiveID::DIVE3:
            return "storeDive_x3";
        case DiveID::DIVE5:
            return "storeDive_x5";
        case DiveID::DIVE8:
            return "storeDive_x8";
    }
    return "storeDive_x1";
}

std::string DiveGen::GetDiveName(DiveID d) {
    switch (d) {
        case DiveID::DIVE3:
            return "DIVES x3";
        case DiveID::DIVE5:
            return "DIVES x5";
        case DiveID::DIVE8:
            return "DIVES x8";
    }
    return "1 Dive";
}

int DiveGen::DivesIn(DiveID d) {
    switch (d) {
        case DiveID::DIVE3:
            return 3;
        case DiveID::DIVE5:
            return 5;
        case DiveID::DIVE8:
            return 8;
    }
    return 0;
}

// Runs at the start and again after each purchase. Without a strip or its content it does nothing,
// and the items stay unmade.
void DiveGen::CreateStore() {
    if (touchRect == nullptr || touchRect->content == nullptr) return;
    list = GUIControl::storeItemPictures;
    // The three packs never change: they are made once and their pictures refreshed.
    if (items_.empty()) {
        for (DiveID d : PACKS) {
            GameObject& item = scene().CreateObject(GetSpriteName(d), touchRect->content);
            item.AddComponent<UIRect>(itemSize);
            auto* image = item.AddComponent<UIImage>();
            image->preserveAspect = true;
            image->raycastTarget = false;
            item.AddComponent<DiveIDScript>()->SetDiveID(d);
            items_.push_back(&item);
        }
    }
    // The packs lie in a row from x = 0: with a spacing of 100 they sit at 0, 100 and 200.
    float x = 0;
    for (GameObject* item : items_) {
        const DiveID d = item->GetComponent<DiveIDScript>()->GetDiveID();
        item->transform.localPosition = {x, 0, 0};
        item->transform.localScale = {1, 1, 1};
        x += itemSpacing;
        const std::string* picture = GUIControl::FindStorePicture(GetSpriteName(d));
        item->GetComponent<UIImage>()->picture = picture != nullptr ? *picture : std::string();
    }
    LayWindow();
    // Only a strip with no centred item is centred here, so a refresh after a purchase keeps the
    // player's place.
    if (oldChild == nullptr) CentreOn(t_);
    shouldUpdate = true;
    if (mainGuy != nullptr) FadeInMainPicture(&mainGuy->gameObject(), FADE_SECONDS);
}

Transform* DiveGen::ItemOf(DiveID d) const {
    return ShownItemWhere(
        [d](const GameObject& o) { return o.GetComponent<DiveIDScript>()->GetDiveID() == d; });
}

void DiveGen::CentreOn(DiveID d) {
    CentreOnItem(ItemOf(d));
}

void DiveGen::Centre(Transform& item) {
    const auto* id = item.gameObject().GetComponent<DiveIDScript>();
    if (id == nullptr) return;
    if (teamName != nullptr) teamName->SetText(GetDiveName(id->GetDiveID()));
    MarkCentred(item);
    SetCurrentTeam(id->GetDiveID());
}

void DiveGen::SetCurrentTeam(DiveID d) {
    t_ = d;
    UpdateMain();
}

void DiveGen::UpdateMain() {
    if (oldChild == nullptr) return;
    PopMainPicture();
    if (BuyPick != nullptr) {
        if (auto* face = BuyPick->gameObject().GetComponent<UIImage>()) face->color = buyImage;
        // The number sits between the two label parts: "GET " + 5 + " DIVES".
        if (UIText* label = UIBuilder::LabelOf(*BuyPick))
            label->SetText(buyLabelStart + std::to_string(DivesIn(t_)) + buyLabelEnd);
    }
    if (price != nullptr) price->SetText("");
}

void DiveGen::BuyOrChooseCurrentTeam() {
    if (oldChild == nullptr) return;
    EconomyStore* economy =
        scene().services().economy != nullptr ? scene().services().economy : EconomyStore::instance;
    if (economy == nullptr) return;
    // The pack is copied first, so the gift and the count below speak of the same one even if t_
    // changes during the purchase.
    const DiveID d = t_;
    // Stays false unless the economy confirms the gift, so a purchase that gives nothing ends in
    // the notice below.
    bool given = false;
    StorePurchase::Run(scene(), [&] { given = economy->Give(STI::GetDiveID(d), 1); });
    if (!given) {
        if (price != nullptr) price->SetText(notGivenLabel);
        return;
    }
    // The economy is given one pack item, while this counter grows by the dives inside it: 8 for
    // DIVE8.
    divesBought_ += DivesIn(d);
    CreateStore();
    // Also empties the price text, which removes a "not available" notice left by an earlier try.
    UpdateMain();
}
