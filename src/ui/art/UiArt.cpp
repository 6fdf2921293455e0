/*
 * Builds the picture table for the screens' own art by pairing picture names with functions that
 * paint them. Make creates shared painters from the style in ArtData, then adds the entries group
 * by group, using small local lists where pictures differ only in name, text or colour. The
 * functions capture painters by shared_ptr and colours, sizes and poses by value, so they stay
 * valid after Make returns. The third umpire gets a figure painter of his own, built from an
 * enlarged copy of the figure style.
 */
#include "ui/art/UiArt.h"

#include <string>
#include <utility>

#include "platform/art/Canvas.h"
#include "ui/art/AppIconPainter.h"
#include "ui/art/CommentatorPainter.h"
#include "ui/art/FigurePainter.h"
#include "ui/art/FurniturePainter.h"
#include "ui/art/IconPainter.h"

namespace {

constexpr const char* GLYPHS[] = {"pause", "play",   "back", "settings", "store", "leaderboard",
                                  "share", "sound",  "mute", "tick",     "lock",  "video",
                                  "gift",  "trophy", "tap",  "swipe",    "close", "star"};

// Changes a first letter from a to z and leaves other text, the empty string included, as it is.
std::string Capitalised(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

}  // namespace

std::shared_ptr<PictureTable> UiArt::Make(std::shared_ptr<const ArtData> art) {
    auto table = std::make_shared<PictureTable>();
    // Without art the caller gets an empty table, not null.
    if (!art) return table;
    const FurnitureStyle& s = art->ui;
    const auto ui = std::make_shared<const FurniturePainter>(s);
    const auto icons = std::make_shared<const IconPainter>(s, art->figure);
    const auto vortle = std::make_shared<const CommentatorPainter>(s);

    const std::pair<const char*, Color> colours[] = {
        {"Green", s.green}, {"Blue", s.blue}, {"Red", s.red}, {"Orange", s.orange}, {"Grey", s.grey}};
    // Each colour gives four pictures; Green gives "Button_Green", "RoundButton_Green" and the
    // "_Pressed" form of both.
    for (const auto& [name, colour] : colours) {
        const std::string n = name;
        table->Add("", "Button_" + n, [ui, colour] { return ui->Button(colour, false); });
        table->Add("", "Button_" + n + "_Pressed", [ui, colour] { return ui->Button(colour, true); });
        table->Add("", "RoundButton_" + n, [ui, colour] { return ui->RoundButton(colour, false); });
        table->Add("", "RoundButton_" + n + "_Pressed",
                   [ui, colour] { return ui->RoundButton(colour, true); });
    }
    for (const char* glyph : GLYPHS) {
        // The painter is asked for the lower-case name, while the table lists the capitalised one:
        // "tick" is found as "Glyph_Tick".
        table->Add("", "Glyph_" + Capitalised(glyph), [ui, g = std::string(glyph)] { return ui->Glyph(g); });
    }
    table->Add("", "Hand_Point", [ui] { return ui->PointingHand(); });
    table->Add("", "Plate_Small", [ui, w = s.buttonWidth, h = s.buttonHeight] { return ui->Plate(w, h); });
    table->Add("", "Plate_Wide", [ui, w = s.bannerWidth, h = s.bannerHeight] { return ui->Plate(w, h); });
    // A panel a third taller than it is wide: a banner width of 300 gives a height of 400.
    table->Add("", "Plate_Panel", [ui, w = s.bannerWidth] { return ui->Plate(w, w * 4 / 3); });
    // The three bars share one shape and differ only in colour.
    table->Add("", "Bar_Back", [ui, c = s.grey] { return ui->Bar(c); });
    table->Add("", "Bar_Fill", [ui, c = s.green] { return ui->Bar(c); });
    table->Add("", "Bar_Six", [ui, c = s.orange] { return ui->Bar(c); });

    // Picture name first, then the words on the ribbon and its colour. The words can change
    // freely, but the name is what the picture is looked up by.
    const std::pair<const char*, std::pair<const char*, Color>> banners[] = {
        {"Banner_Out", {"OUT", s.red}},
        {"Banner_NotOut", {"NOT OUT", s.green}},
        {"Banner_DecisionPending", {"DECISION PENDING", s.orange}},
        {"Banner_Review", {"REVIEW", s.blue}},
        {"Banner_Six", {"SIX!", s.orange}},
        {"Banner_YouLose", {"YOU LOSE", s.red}},
        {"Banner_GetReady", {"GET READY", s.blue}},
        {"Banner_Perfect", {"PERFECT!", s.green}},
    };
    for (const auto& [name, content] : banners) {
        table->Add("", name, [ui, text = std::string(content.first), colour = content.second] {
            return ui->Banner(text, colour);
        });
    }
    // "GAME" and "OVER" come in from either side and meet as one ribbon.
    table->Add("", "Banner_Game", [ui, c = s.red] { return ui->HalfBanner("GAME", c, true); });
    table->Add("", "Banner_Over", [ui, c = s.red] { return ui->HalfBanner("OVER", c, false); });
    // The window's icon, the launcher's own drawn at a size window managers scale down from.
    table->Add("", "App_Icon", [art] {
        constexpr int size = 128;
        Canvas c(size, size);
        // Reads the whole ArtData when it paints, so this entry captures the shared pointer and
        // keeps the data alive.
        PaintAppIcon(c, *art);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    const int icon = s.iconSize;
    // Drawn with the same proportions as "storeCoin" in the store's table, as the dive icon is
    // with "storeDive"; a change to one doesn't reach the other.
    table->Add("", "Icon_Coin", [icons, icon] {
        Canvas c(icon, icon);
        icons->Coin(c, icon / 2.0, icon / 2.0, icon * 0.44);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    table->Add("", "Icon_Dive", [icons, icon] {
        Canvas c(icon, icon);
        icons->DiveToken(c, icon / 2.0, icon / 2.0, icon * 0.44);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    table->Add("", "Icon_Six", [icons, icon] {
        Canvas c(icon, icon);
        icons->Six(c, icon / 2.0, icon / 2.0, icon * 0.44);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    for (int mood = 1; mood <= 3; ++mood) {
        table->Add("", "cheerleader" + std::to_string(mood), [vortle, mood] { return vortle->Paint(mood); });
    }

    // The replay of a close run-out, drawn larger than the pitch's own sprites.
    table->Add("", "Replay_Bat", [icons, icon] {
        // The bat lies level along the middle of a long canvas, 4 pixels in from each end. At an
        // icon size of 64 the canvas is 192 by 32 and the bat runs from x = 4 to 188 at y = 16.
        Canvas c(icon * 3, icon / 2);
        icons->Bat(c, 4, icon / 4.0, icon * 3 - 4, icon / 4.0, icon * 0.36);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    table->Add("", "Replay_Ball", [icons, icon] {
        Canvas c(icon / 2, icon / 2);
        // At an icon size of 64 the canvas is 32 square, with the centre at 16 and a radius of
        // about 14, so the ball keeps a thin clear edge.
        icons->Ball(c, icon / 4.0, icon / 4.0, icon * 0.22);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    table->Add("", "Replay_BallShadow", [icons, icon] {
        // Multiplies before dividing, so the whole-number division loses less: 64 gives 42, where
        // dividing first would give 42 only by way of 21 and a size of 65 would drop to 42 instead
        // of 43.
        Canvas c(icon * 2 / 3, icon / 4);
        icons->Shadow(c, icon / 3.0, icon / 8.0, icon * 0.3, icon * 0.1);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    // Both states use the same canvas and position, so swapping one picture for the other doesn't
    // shift the stumps.
    for (const bool broken : {false, true}) {
        table->Add("", broken ? "Replay_StumpsBroken" : "Replay_Stumps", [icons, icon, broken] {
            Canvas c(icon * 2, icon * 2);
            icons->Stumps(c, icon, icon * 2 - 4.0, icon * 1.4, broken);
            return c.ToPicture(0.5f, 0.0f, 100);
        });
    }
    // A copy, so the figures drawn from the shared style keep their size. The canvas grows by the
    // same factor as the figure to hold it, with fractions cut off: 64 becomes 140.
    FigureStyle big = art->figure;
    big.heightPixels *= 2.2f;
    big.canvasWidth = static_cast<int>(big.canvasWidth * 2.2f);
    big.canvasHeight = static_cast<int>(big.canvasHeight * 2.2f);
    big.outlineWidth *= 2;
    // Built only after the style has been enlarged, since the painter is given it here.
    const auto umpire = std::make_shared<const FigurePainter>(big);
    const FigureKit kit = umpire->UmpireKit();
    FigurePose thinking;
    thinking.role = FigureRole::Umpire;
    thinking.armR = 30;
    thinking.elbowR = 140;
    thinking.armL = 35;
    thinking.elbowL = 90;
    // Starts from the first pose and changes only the right arm, so an edit to the role or left
    // arm above shows in both pictures.
    FigurePose pointing = thinking;
    pointing.armR = 120;
    pointing.elbowR = 20;
    table->Add("", "ThirdUmpire_1", [umpire, thinking, kit] { return umpire->Paint(thinking, kit); });
    table->Add("", "ThirdUmpire_2", [umpire, pointing, kit] { return umpire->Paint(pointing, kit); });
    return table;
}
