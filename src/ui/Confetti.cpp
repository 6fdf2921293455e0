/*
 * Builds a fixed set of pieces in Awake, spreads them over the whole screen on each enable and
 * moves them by unscaled time. A piece that falls out at the bottom is sent back above the top
 * with new speeds, so none is created while it runs.
 */
#include "ui/Confetti.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {}  // namespace

void Confetti::Awake() {
    for (int i = 0; i < pieces; ++i) {
        GameObject& o = scene().CreateObject("Piece", &transform());
        o.AddComponent<UIRect>(pieceSize);
        auto* image = o.AddComponent<UIImage>();
        image->picture = picture;
        // Colours repeat in order: with the five defaults, piece 7 takes index 7 % 5 = 2.
        if (picture.empty() && !colours.empty())
            image->color = colours[static_cast<size_t>(i) % colours.size()];
        // Pieces drift over the screen's buttons and must not catch their taps.
        image->raycastTarget = false;
        pieces_.push_back({&o, 0, 0, 0});
    }
}

void Confetti::Scatter(Piece& p, bool anywhere) {
    const Vector2 screen = scene().screenSize();
    const float y = anywhere ? random_.Range(0.0f, screen.y) : screen.y + pieceSize.y;
    p.object->transform.localPosition = {random_.Range(0.0f, screen.x), y, 0};
    // Scaled by screen height: at 1000 pixels, the default speeds are 120 to 300 pixels a second.
    p.fall = random_.Range(minFall, maxFall) * screen.y;
    p.spin = random_.Range(-360.0f, 360.0f);
    p.sway = random_.Range(-40.0f, 40.0f);
}

void Confetti::OnEnable() {
    for (Piece& p : pieces_) Scatter(p, true);
}

void Confetti::Update() {
    const float dt = scene().time().unscaledDeltaTime;
    for (Piece& p : pieces_) {
        Transform& t = p.object->transform;
        t.localPosition.y -= p.fall * dt;
        t.localPosition.x += p.sway * dt;
        t.localEulerAngles.z += p.spin * dt;
        if (t.localPosition.y < -pieceSize.y) Scatter(p, false);
    }
}
