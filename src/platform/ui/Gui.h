#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UIPainter.h"

// The per-frame GUI pass: widgets call Label and Box from their OnGUI, and the calls are drawn at
// once, over the UI tree. Without a painter (headless) the labels are only recorded, so tests and
// the headless runner can still see what would be shown.
class Gui {
public:
    // painter nullptr: record only.
    explicit Gui(UIPainter* painter = nullptr) : painter_(painter) {}
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;
    ~Gui();

    // A text inside a screen rectangle (bottom-left origin, y up), clipped to it.
    void Label(ScreenRect rect, std::string_view text, const TextStyle& style);
    // A filled box with rounded corners.
    void Box(ScreenRect rect, Color color, float cornerRadius = 0);

    // Called around each pass by whoever runs it.
    void BeginPass(int64_t frame);
    void EndPass();

    struct LabelRecord {
        ScreenRect rect;
        std::string text;
    };
    // The labels of the latest pass, in call order.
    int labelCount() const { return labelCount_; }
    const LabelRecord& label(int i) const { return records_[static_cast<size_t>(i)]; }

private:
    struct Cached {
        std::string text;
        TextStyle style;
        TextTexture texture;
        int64_t lastUsed = 0;
    };
    const TextTexture* TextureFor(std::string_view text, const TextStyle& style);

    UIPainter* painter_;
    std::vector<LabelRecord> records_;
    int labelCount_ = 0;
    std::vector<Cached> cache_;
    TextLayout layout_;
    int64_t frame_ = 0;
};
