#pragma once

#include <string_view>

#include "platform/art/Picture.h"
#include "ui/art/FurnitureStyle.h"
#include "ui/art/IconPainter.h"
#include "ui/art/TeamArt.h"

// The store's pictures: a card per side (its shirt with the short name, in the side's colours,
// which doubles as the side's flag), the remove-ads card and the dive packs.
class StoreItemPainter {
public:
    StoreItemPainter(const FurnitureStyle& ui, const FigureStyle& figure) : ui_(ui), icons_(ui, figure) {}

    Picture TeamCard(const TeamArt& team, std::string_view label) const;
    Picture RemoveAds() const;
    // A pack of n dive tokens.
    Picture DivePack(int dives) const;
    // The cover of a prize before the toss; the team cover shows a shirt, the dive cover a token.
    Picture PrizeCover(bool team) const;
    Picture CoinPile() const;

private:
    FurnitureStyle ui_;
    IconPainter icons_;
};
