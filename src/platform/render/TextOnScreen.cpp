/*
 * Each late update estimates the pixel width of the text's longest line and picks the anchor by
 * whether that line, centred, would cross a margin. The choice starts from centred every time, so
 * the text returns there once it has room.
 */
#include "platform/render/TextOnScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Transform.h"

void TextOnScreen::LateUpdate() {
    if (text_ == nullptr) text_ = gameObject().GetComponent<TextMesh>();
    if (camera_ == nullptr) camera_ = Camera::Main(scene());
    if (text_ == nullptr || camera_ == nullptr || text_->text.empty()) return;
    const CameraProjection p = camera_->Projection();
    const Vector3 local = p.ToCameraSpace(transform().position());
    if (local.z <= 1e-3f) return;
    // The longest line, at the text's size on the screen.
    size_t longest = 0, run = 0;
    for (const char c : text_->text) {
        run = c == '\n' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    const float lineHeight =
        p.FocalLength() * text_->characterSize * std::fabs(transform().lossyScale().y) / local.z;
    // Ten characters at a line height of 20 pixels give 0.5 * 0.68 * 20 * 10 = 68.
    const float half = 0.5f * letterWidth * lineHeight * static_cast<float>(longest);
    const float x = p.CameraToScreen(local).x;
    TextMesh::Anchor anchor = TextMesh::Anchor::MiddleCenter;
    // A line too wide for both edges is aligned by this first test.
    if (x - half < margin) {
        anchor = TextMesh::Anchor::MiddleLeft;
    } else if (x + half > p.screen.x - margin) {
        anchor = TextMesh::Anchor::MiddleRight;
    }
    text_->anchor = anchor;
}
