#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "field/Batsman.h"
#include "field/FielderControl.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenSizeFloor.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

#include <string>

// A rectangle on the screen in pixels, y down from the top (as screenshots and UI layouts have it).
struct ScreenBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    float Height() const { return bottom - top; }
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(float w, float h) const { return left >= 0 && top >= 0 && right <= w && bottom <= h; }
};

// What the player sees of the field, read from the scene's objects through the main camera: where the
// figures, the creases and the ball are drawn on the screen this frame.
struct FramingProbe {
    const Scene& scene;

    const Camera* camera() const { return Camera::Main(scene); }
    float width() const { return scene.screenSize().x; }
    float height() const { return scene.screenSize().y; }

    // A point of the world on the screen, y down; false behind the camera.
    bool ToScreen(Vector3 world, float& x, float& y) const {
        const Camera* c = camera();
        if (c == nullptr) return false;
        const Vector3 s = c->WorldToScreen(world);
        x = s.x;
        y = height() - s.y;
        return s.z > 0;
    }

    // A picture kept readable by its floor: standing on its pivot, `aspect` times as wide as tall.
    ScreenBox BoxOf(const ScreenSizeFloor& floor, float aspect, bool centred) const {
        float x = 0, y = 0;
        ToScreen(floor.transform().position(), x, y);
        const float h = floor.ScreenHeight();
        const float w = h * aspect;
        if (centred) return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
        return {x - w / 2, y - h, x + w / 2, y};
    }

    static const ScreenSizeFloor* FloorIn(const GameObject& o) {
        if (const auto* f = o.GetComponent<ScreenSizeFloor>()) return f;
        for (const Transform* child : o.transform.children()) {
            if (const auto* f = FloorIn(child->gameObject())) return f;
        }
        return nullptr;
    }

    std::vector<const Batsman*> Runners() const {
        std::vector<const Batsman*> out;
        for (const char* name : {"Batsman1", "Batsman2"}) {
            if (const GameObject* o = scene.FindWithTag(name)) {
                if (const auto* b = o->GetComponent<Batsman>()) out.push_back(b);
            }
        }
        return out;
    }
    bool AnyRunning() const {
        for (const Batsman* b : Runners()) {
            if (b->isRunning) return true;
        }
        return false;
    }
    // A figure's drawn box (a figure is about half as wide as tall, bat and arms included).
    bool FigureBox(const GameObject& o, ScreenBox& box) const {
        const ScreenSizeFloor* f = FloorIn(o);
        if (f == nullptr || !f->gameObject().activeInHierarchy()) return false;
        box = BoxOf(*f, 0.5f, false);
        return true;
    }
    bool BallBox(ScreenBox& box) const {
        const GameObject* ball = scene.FindWithTag("Ball");
        const ScreenSizeFloor* f = ball != nullptr ? FloorIn(*ball) : nullptr;
        if (f == nullptr) return false;
        box = BoxOf(*f, 1.0f, true);
        return true;
    }
    // The popping crease at one end, across the pitch's width (`halfWidth` each side of the middle).
    ScreenBox CreaseBox(float z, float halfWidth) const {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ToScreen({-halfWidth, 0, z}, x1, y1);
        ToScreen({halfWidth, 0, z}, x2, y2);
        return {std::min(x1, x2), std::min(y1, y2) - 4, std::max(x1, x2), std::max(y1, y2) + 4};
    }
    // The umpire's drawn box.
    bool UmpireBox(ScreenBox& box) const {
        const GameObject* u = scene.FindWithTag("Umpire");
        return u != nullptr && u->activeInHierarchy() && FigureBox(*u, box);
    }

    struct HudPiece {
        // The element's name, after its parent's ("PerfectUI/Text").
        std::string name;
        ScreenBox box;
    };
    // Every interface element drawn on the screen now (pictures, boxes and texts that show), by the
    // rectangle it covers; a text by its laid-out block, centred in its element as the HUD sets them.
    std::vector<HudPiece> HudPieces() const {
        std::vector<HudPiece> out;
        if (const GameObject* canvas = scene.FindWithTag("Canvas")) AddPieces(*canvas, out);
        return out;
    }
    void AddPieces(const GameObject& o, std::vector<HudPiece>& out) const {
        if (!o.activeInHierarchy()) return;
        if (const auto* rect = o.GetComponent<UIRect>()) {
            const Vector2 scale = rect->ScreenScale();
            const bool shown = rect->EffectiveOpacity() > 0.05f && scale.x != 0 && scale.y != 0;
            const ScreenRect r = rect->ScreenBounds();
            const auto* image = o.GetComponent<UIImage>();
            const auto* text = o.GetComponent<UIText>();
            if (shown && image != nullptr && image->enabled() && image->VisibleAlpha() > 0.05f) {
                out.push_back({NameOf(o), Flip(r)});
            } else if (shown && text != nullptr && text->enabled() && !text->text.empty() &&
                       text->VisibleAlpha() > 0.05f) {
                const Vector2 m = text->MeasuredSize();
                const Vector2 c = r.center();
                const float w = m.x * std::fabs(scale.x), hh = m.y * std::fabs(scale.y);
                out.push_back({NameOf(o), Flip({c.x - w / 2, c.y - hh / 2, w, hh})});
            }
        }
        for (const Transform* child : o.transform.children()) AddPieces(child->gameObject(), out);
    }
    static std::string NameOf(const GameObject& o) {
        const Transform* parent = o.transform.parent();
        return parent != nullptr ? parent->gameObject().name + "/" + o.name : o.name;
    }
    ScreenBox Flip(const ScreenRect& r) const { return {r.x, height() - r.top(), r.right(), height() - r.y}; }

    const FielderControl* Chaser() const {
        for (const GameObject* o : scene.FindGameObjectsWithTag("Fielder")) {
            const auto* f = o->GetComponent<FielderControl>();
            if (f != nullptr && f->chaseBall && o->activeInHierarchy()) return f;
        }
        return nullptr;
    }
};
