#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "StoreHarness.h"
#include "WcagContrast.h"
#include "levels/TeamHandler.h"
#include "platform/art/Picture.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"
#include "store/CardName.h"
#include "store/TeamGen.h"
#include "store/TeamIDScript.h"

// The store's cards, for every side and the remove-ads item: the name at a card's foot fits its band
// on the card without a word cut, with capitals 14 px tall at 540x960 (a short name where the full one
// does not fit at that size), at 4.5 : 1 or more against the band over the card's picture, dimmed or
// not; the padlock stays clear of the name; a dark kit still shows on a dimmed card.
namespace {

constexpr int LEAST_CAP_HEIGHT = 14;
constexpr double LEAST_TEXT_CONTRAST = 4.5;
// What a picture's shapes need against what is round them.
constexpr double LEAST_SHAPE_CONTRAST = 3.0;

int CapHeight(bool bold, float size) {
    TTF_Font* font = Fonts::Shared().Get(bold, static_cast<int>(std::lround(size)));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (font == nullptr || TTF_GlyphMetrics(font, 'H', &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return maxy - miny;
}

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 1};
}

Color Over(const Color& top, const Color& under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a), 1};
}

// The rectangle a picture is drawn in, kept to its proportions inside an element (screen pixels).
ScreenRect Fitted(const ScreenRect& box, const Picture& p) {
    const float k = std::min(box.width / p.width, box.height / p.height);
    const float w = p.width * k, h = p.height * k;
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.right() <= outer.right() + 0.5f &&
           inner.top() <= outer.top() + 0.5f;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

// The block a one-line centred text takes on the screen.
ScreenRect Block(const UIText& t) {
    const ScreenRect r = t.gameObject().GetComponent<UIRect>()->ScreenBounds();
    const Vector2 size = t.MeasuredSize();
    return {r.center().x - size.x / 2, r.center().y - size.y / 2, size.x, size.y};
}

struct Card {
    TeamID team;
    const Picture* picture;
    ScreenRect drawn;  // where the picture shows
};

// The name on a card: fits, is not cut, reads; a short name only where the full one cannot fit at
// the type scale's size, and then as large as fits.
void ExpectReadableName(const Card& card, const UIText& name, const ScreenRect& band, Color bandColour,
                        Color dim, const TeamGen& teams) {
    SCOPED_TRACE(TeamHandler::DisplayName(card.team) + " \"" + name.text + "\"");
    const std::string full = TeamHandler::DisplayName(card.team);
    EXPECT_EQ(name.LineCount(), 1);
    EXPECT_FALSE(name.CutsAWord());
    const ScreenRect block = Block(name);
    EXPECT_LE(block.width, band.width + 0.5f);
    EXPECT_LE(block.height, band.height + 0.5f);
    EXPECT_TRUE(Inside(band, card.drawn)) << "the name's band runs off the card";
    const int cap = CapHeight(name.style.bold, name.style.fontSize);
    if (name.text == full) {
        EXPECT_GE(cap, LEAST_CAP_HEIGHT);
    } else {
        EXPECT_GT(CardName::Width(full, name.style, teams.cardNameStyle.fontSize), band.width)
            << "the full name fits but the short one is shown";
        EXPECT_TRUE(cap >= LEAST_CAP_HEIGHT ||
                    CardName::Width(name.text, name.style, name.style.fontSize + 1) > band.width)
            << "a short name smaller than it need be: cap height " << cap;
        EXPECT_GE(cap, 9) << "too small to read";
    }
    // Every pixel of the card under the band, as drawn: dimmed, then the band over it.
    double worst = 21;
    const Picture& p = *card.picture;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float sx = card.drawn.x + (x + 0.5f) * card.drawn.width / p.width;
            const float sy = card.drawn.top() - (y + 0.5f) * card.drawn.height / p.height;
            if (sx < block.x || sx > block.right() || sy < block.y || sy > block.top()) continue;
            const uint32_t px = p.pixels[static_cast<size_t>(y * p.width + x)];
            Color under = Wcag::FromPixel(px);
            under.a = ((px >> 24) & 0xFF) / 255.0f;
            // Where the card is see-through, the store's panel behind it (dark) shows: count it as black,
            // the card's own colour else.
            const Color card = Over(Times(under, dim), Color::Black());
            worst = std::min(worst, Wcag::Contrast(name.style.color, Over(bandColour, card)));
        }
    }
    EXPECT_GE(worst, LEAST_TEXT_CONTRAST);
}

struct OpenStore : StoreHarness {
    TeamGen* teams = nullptr;
    OpenStore() : StoreHarness(5) {
        EXPECT_TRUE(ToMainMenu());
        Press(LevelGUIControl::instance->StoreButton);
        Frame();
        teams = TeamGen::instance;
    }
    Card CardOf(const GameObject& o) {
        const auto* image = o.GetComponent<UIImage>();
        const Picture* p = art.Painted(image->picture);
        return {o.GetComponent<TeamIDScript>()->GetTeamId(), p,
                p != nullptr ? Fitted(o.GetComponent<UIRect>()->ScreenBounds(), *p) : ScreenRect{}};
    }
};

TEST(StoreCard, EveryStripCardNamesItsSideReadably) {
    OpenStore h;
    ASSERT_NE(h.teams, nullptr);
    int cards = 0, shortNames = 0;
    for (Transform* t : h.teams->touchRect->content->children()) {
        const GameObject& item = t->gameObject();
        if (!item.activeSelf()) continue;
        const Card card = h.CardOf(item);
        ASSERT_NE(card.picture, nullptr) << item.name;
        const Transform* band = t->Find("NameBand");
        ASSERT_NE(band, nullptr);
        const UIText* name = band->gameObject().GetComponent<UIText>();
        const Color dim = h.teams->IsOwned(card.team) ? Color::White() : h.teams->m;
        ExpectReadableName(card, *name, band->gameObject().GetComponent<UIRect>()->ScreenBounds(),
                           band->gameObject().GetComponent<UIImage>()->color, dim, *h.teams);
        ++cards;
        shortNames += name->text != TeamHandler::DisplayName(card.team);
    }
    EXPECT_EQ(cards, TEAM_COUNT);
    std::printf("%d strip cards, %d of them named by the short name\n", cards, shortNames);
}

TEST(StoreCard, TheEnlargedCardNamesEverySideReadablyClearOfItsPadlock) {
    OpenStore h;
    ASSERT_NE(h.teams->mainName, nullptr);
    int fullNames = 0;
    for (int i = 0; i < TEAM_COUNT; ++i) {
        const auto team = static_cast<TeamID>(i);
        h.teams->CentreOn(team);
        h.Run(0.5);
        ASSERT_EQ(h.teams->currentTeam(), team);
        Card card{team, h.art.Painted(h.teams->mainGuy->picture), {}};
        ASSERT_NE(card.picture, nullptr);
        card.drawn =
            Fitted(h.teams->mainGuy->gameObject().GetComponent<UIRect>()->ScreenBounds(), *card.picture);
        const UIText& name = *h.teams->mainName;
        // The name is written on its band.
        const GameObject& band = name.transform().parent()->gameObject();
        const bool owned = h.teams->IsOwned(team);
        ExpectReadableName(card, name, band.GetComponent<UIRect>()->ScreenBounds(),
                           band.GetComponent<UIImage>()->color, owned ? Color::White() : h.teams->m,
                           *h.teams);
        EXPECT_EQ(ScreenParts::Shown(h.teams->lockIcon), !owned);
        if (!owned) {
            EXPECT_FALSE(Overlap(h.teams->lockIcon->GetComponent<UIRect>()->ScreenBounds(), Block(name)))
                << TeamHandler::DisplayName(team);
        }
        fullNames += name.text == TeamHandler::DisplayName(team);
    }
    std::printf("the enlarged card names %d of %d sides in full\n", fullNames, TEAM_COUNT);
    EXPECT_GT(fullNames, 20);
}

// Across the lower chest of each side's shirt, from the card beside it into the kit: on a card dimmed
// as not owned, something next to the kit (its outline, its rim, the card) stands apart from it at
// 3 : 1, the contrast a shape needs against what is round it. A dark kit on its own dark card had
// nothing: it sank into the card.
TEST(StoreCard, EveryKitStillShowsOnADimmedCard) {
    OpenStore h;
    int darkKits = 0;
    for (Transform* t : h.teams->touchRect->content->children()) {
        const Card card = h.CardOf(t->gameObject());
        if (card.team == TeamID::RemoveAds || card.picture == nullptr) continue;
        SCOPED_TRACE(TeamHandler::DisplayName(card.team));
        const Picture& p = *card.picture;
        const auto at = [&](double fx, double fy, const Color& dim) {
            const int x = static_cast<int>(fx * p.width), y = static_cast<int>(fy * p.height);
            return Times(Wcag::FromPixel(p.pixels[static_cast<size_t>(y * p.width + x)]), dim);
        };
        // The shirt's body runs from 0.32 to 0.68 of the card's width at 0.6 of its height.
        const double y = 0.6;
        const Color kit = at(0.40, y, h.teams->m);
        darkKits += Wcag::Luminance(at(0.40, y, Color::White())) < 0.05;
        double best = 1;
        for (double x = 0.22; x < 0.40; x += 0.5 / p.width)
            best = std::max(best, Wcag::Contrast(at(x, y, h.teams->m), kit));
        EXPECT_GE(best, LEAST_SHAPE_CONTRAST);
    }
    EXPECT_GE(darkKits, 10) << "the dark kits this is about";
}

}  // namespace
