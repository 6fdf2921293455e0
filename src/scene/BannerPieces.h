#pragma once

#include <string>

#include "platform/runtime/Color.h"
#include "scene/LayoutFile.h"

class GameObject;
class Transform;
class UIBuilder;
class UIImage;
class UIRect;
class UIText;

// The pieces the review and the game-over screen are built of: pictures, plates, labels and offer
// buttons placed at boxes of the screen, some resting at a scale (the banners, the offer buttons).
namespace BannerPieces {

// The scales the banners and the offer buttons rest at; their rectangles are drawn this much
// larger so that they show at the laid-out size.
constexpr float BANNER_SCALE = 0.2f;
constexpr float OFFER_BUTTON_SCALE = 0.3f;

// Puts an element at its layout place; scale is the scale it rests at.
UIRect& Place(GameObject& o, LayoutBox b, float scale = 1);
// A group the size of the screen at its origin: everything under it is placed in screen units.
GameObject& FullScreen(UIBuilder& ui, Transform& parent, const char* name);
UIImage& Picture(UIBuilder& ui, Transform& parent, const char* name, const std::string& picture, LayoutBox b,
                 float scale = 1);
UIImage& Plain(UIBuilder& ui, Transform& parent, const char* name, Color colour, LayoutBox b, float corner);
UIText& Label(UIBuilder& ui, Transform& parent, const char* name, const std::string& text, LayoutBox b,
              float size, Color colour = Color::White(), bool bold = true);
// A house button of this colour resting at the offer buttons' scale, with its label beside it (so the
// label keeps its size while the button pulses).
GameObject& OfferButton(UIBuilder& ui, Transform& parent, const char* name, Color colour,
                        const std::string& text, LayoutBox b);

}  // namespace BannerPieces
