#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/art/Picture.h"
#include "platform/art/PictureSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "platform/runtime/Scene.h"

// Pictures made in the test, by name.
class TestPictures : public PictureSource {
public:
    std::map<std::string, Picture, std::less<>> pictures;
    std::vector<std::string> unloaded;

    const Picture* Find(std::string_view name) override {
        auto it = pictures.find(name);
        return it != pictures.end() ? &it->second : nullptr;
    }
    std::vector<std::string> List(std::string_view folder) override {
        std::vector<std::string> names;
        for (const auto& [name, p] : pictures) {
            if (name.rfind(std::string(folder) + "/", 0) == 0) names.push_back(name);
        }
        return names;
    }
    void Unload(std::string_view folder) override { unloaded.emplace_back(folder); }

    // A solid picture, pivoted as given.
    Picture& Solid(const std::string& name, int w, int h, uint32_t argb, float ppu = 100, float pivotX = 0.5f,
                   float pivotY = 0.5f) {
        Picture& p = pictures[name];
        p.width = w;
        p.height = h;
        p.pixels.assign(static_cast<size_t>(w) * h, argb);
        p.pixelsPerUnit = ppu;
        p.pivotX = pivotX;
        p.pivotY = pivotY;
        return p;
    }
};

// A scene drawn offscreen through a camera, with helpers to look at the frame.
struct OffscreenWorld {
    static constexpr int W = 540;
    static constexpr int H = 960;
    static constexpr uint32_t SKY = 0xff204060u;

    Scene scene{7};
    TestPictures art;
    Window window;
    Camera* camera = nullptr;
    Picture frame;

    OffscreenWorld(Vector3 cameraPosition, Vector3 cameraRotation) {
        window.OpenOffscreen(W, H, &art);
        window.Attach(scene);
        GameObject& cam = scene.CreateObject("Main Camera", nullptr, "MainCamera");
        cam.transform.localPosition = cameraPosition;
        cam.transform.localEulerAngles = cameraRotation;
        camera = cam.AddComponent<Camera>();
        camera->backgroundColor = Color{0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1};
    }

    // Draws one frame and reads it back.
    void Draw() {
        window.Render(scene);
        window.Capture(frame);
    }
    // Screen y is up from the bottom; rows of the frame run down from the top.
    uint32_t At(int x, int yUp) const { return frame.pixels[static_cast<size_t>(H - 1 - yUp) * W + x]; }
    bool IsSky(uint32_t p) const { return (p & 0xffffffu) == (SKY & 0xffffffu); }

    // The centre of every pixel that is not sky, y up; false when there is none.
    bool CentreOfDrawn(float& cx, float& cy) const {
        double sx = 0, sy = 0;
        long n = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (IsSky(At(x, y))) continue;
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
        if (n == 0) return false;
        cx = static_cast<float>(sx / n);
        cy = static_cast<float>(sy / n);
        return true;
    }
    long DrawnCount() const {
        long n = 0;
        for (uint32_t p : frame.pixels) n += IsSky(p) ? 0 : 1;
        return n;
    }
};

inline uint32_t Red(uint32_t argb) {
    return (argb >> 16) & 0xff;
}
inline uint32_t Green(uint32_t argb) {
    return (argb >> 8) & 0xff;
}
inline uint32_t Blue(uint32_t argb) {
    return argb & 0xff;
}
