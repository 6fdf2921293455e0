#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/render/CameraProjection.h"
#include "platform/render/PixelRows.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Vector3.h"

class GroundRenderer;

// The software renderer spends most of a frame filling the ground; a camera that stands still sees
// the same ground, so the backdrop (sky and ground) is drawn once into a picture of the output's size
// and copied while nothing it shows changes.
class KeptBackdrop {
public:
    // fillOwnRows: on the software renderer the picture is filled in its own memory by our rows;
    // elsewhere it is drawn into as a target by the renderer.
    KeptBackdrop(SDL_Renderer* renderer, bool fillOwnRows);
    KeptBackdrop(const KeptBackdrop&) = delete;
    KeptBackdrop& operator=(const KeptBackdrop&) = delete;
    ~KeptBackdrop();

    // The pixel format of the renderer's own output when it draws into a surface it does not name
    // (offscreen), so the backdrop can be kept there too; 0 when unknown.
    void SetOutputFormat(uint32_t format) { outputFormat_ = format; }

    // Readies the picture for this view, colours and grounds. False when it cannot be kept here
    // (then draw the backdrop directly).
    bool Prepare(const CameraProjection& view, Color background, Color horizon,
                 const std::vector<const GroundRenderer*>& grounds);
    // Whether the picture already shows what Prepare was given.
    bool UpToDate() const;
    // Opens the picture for drawing it afresh: *rows is where to fill it in memory, or null when the
    // renderer draws into it. False when it cannot be opened (then draw the backdrop directly).
    bool BeginRedraw(PixelRows** rows);
    // Closes the picture after drawing; it now shows what Prepare was given.
    void EndRedraw();
    // Copies the picture to the output.
    bool Copy();

private:
    // Back to the target drawn into before, with its clip.
    void RestoreTarget();

    // What a ground looked like when the picture was drawn.
    struct GroundKey {
        const GroundRenderer* ground = nullptr;
        uint32_t version = 0;
        Vector3 position{};
        size_t patches = 0;
        int segments = 0;
        bool operator==(const GroundKey&) const = default;
    };

    SDL_Renderer* renderer_;
    bool fillOwnRows_;
    uint32_t outputFormat_ = 0;
    SDL_Texture* texture_ = nullptr;
    bool ownRows_ = false;
    SDL_Texture* savedTarget_ = nullptr;
    bool savedClipped_ = false;
    SDL_Rect savedClip_{};
    std::optional<PixelRows> rows_;

    // What the picture shows, and what Prepare was last given.
    bool valid_ = false;
    CameraProjection view_;
    Color background_{};
    Color horizon_{};
    std::vector<GroundKey> grounds_;
    CameraProjection wantedView_;
    Color wantedBackground_{};
    Color wantedHorizon_{};
    std::vector<GroundKey> wantedGrounds_;
};
