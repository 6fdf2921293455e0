/*
 * Checks the contrast function on two colour pairs of known ratio, then applies it to the buttons
 * of a built scene. Failing buttons are gathered as lines of text and judged after the loop, so
 * one run lists them all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "WcagContrast.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace {

using Wcag::Contrast;

TEST(ButtonContrast, KnownPairsMeasureAsTheGuidelinesGiveThem) {
    EXPECT_NEAR(Contrast(Color::White(), Color::Black()), 21.0, 1e-6);
    // This pair falls just short of the 4.5 limit used below.
    EXPECT_NEAR(Contrast(Color::White(), Color::FromHex("#777777")), 4.48, 0.01);
}

// Every button of every screen the scene builds: its label against its own opaque face reads at
// 4.5 : 1 or more (a face that is a picture, or see-through, is left to the screenshots).
TEST(ButtonContrast, EveryButtonLabelReadsAgainstItsFace) {
    SceneHarness h(7);
    h.Run(0.1);
    int checked = 0;
    std::vector<std::string> faint;
    for (const auto& o : h.scene.objects()) {
        const auto* button = o->GetComponent<UIButton>();
        const auto* face = o->GetComponent<UIImage>();
        // An object without a button gets a null label here and is skipped by the next check.
        const UIText* label = button != nullptr ? UIBuilder::LabelOf(*button) : nullptr;
        if (face == nullptr || label == nullptr || label->text.empty()) continue;
        // Behind a see-through face other colours mix in, so its own colour alone would give a
        // wrong ratio.
        if (!face->picture.empty() || face->color.a < 0.95f) continue;
        ++checked;
        const double ratio = Contrast(label->style.color, face->color);
        if (ratio < 4.5) {
            char line[160];
            std::snprintf(line, sizeof line, "%s \"%s\": %.2f : 1", o->name.c_str(), label->text.c_str(),
                          ratio);
            faint.emplace_back(line);
        }
    }
    for (const std::string& f : faint) std::printf("%s\n", f.c_str());
    // Without this, a scene yielding no buttons would pass with an empty list.
    EXPECT_GT(checked, 20);
    EXPECT_TRUE(faint.empty()) << faint.size() << " of " << checked << " buttons read faintly";
}

}  // namespace
