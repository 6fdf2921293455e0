#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "SceneHarness.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIStyle.h"
#include "scene/PlaybackBarAssembly.h"

// One family of buttons: every button the scene builds, on every screen whether shown or not, is a
// box of the house's corners and shadow, as they show on the screen at the button's own scale, of one
// of the house's heights. Only the colour of its face differs, by its role.
namespace {

std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const Transform* t = o.transform.parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

struct Survey {
    int checked = 0;
    std::set<int> heights;
};

// Every button of a scene with a face is the family's box.
void ExpectFamily(const Scene& scene, const UIStyle& style, Survey& survey) {
    const float screenHeight = scene.screenSize().y;
    // The gift box is the gift itself, tapped to open: a picture, not a button's face.
    const std::set<std::string> tappedPictures = {"FreeGift"};
    for (const auto& o : scene.objects()) {
        const auto* button = o->GetComponent<UIButton>();
        const auto* face = o->GetComponent<UIImage>();
        const auto* rect = o->GetComponent<UIRect>();
        // A touch area without a face (a row of the leaderboard, the tutorial's screen-wide tap).
        if (button == nullptr || face == nullptr || rect == nullptr) continue;
        if (tappedPictures.contains(o->name)) continue;
        SCOPED_TRACE(PathOf(*o));
        ++survey.checked;
        const float scale = o->transform.localScale.y;
        EXPECT_TRUE(face->picture.empty()) << "a picture face: " << face->picture;
        EXPECT_GE(face->color.a, 0.99f) << "a see-through face";
        EXPECT_NEAR(face->cornerRadius * scale, style.buttonCornerRadius, 0.5f);
        EXPECT_TRUE(face->shadow.on);
        EXPECT_NEAR(face->shadow.blur * scale, style.buttonShadow.blur, 0.5f);
        EXPECT_NEAR(face->shadow.offset.y, style.buttonShadow.offset.y, 0.01f);
        EXPECT_NEAR(face->shadow.color.a, style.buttonShadow.color.a, 0.01f);
        const float height = rect->size.y * scale;
        bool inFamily = false;
        for (const float fraction : style.buttonHeights)
            inFamily = inFamily || std::fabs(height - fraction * screenHeight) < 0.5f;
        EXPECT_TRUE(inFamily) << "a height of " << height << " px";
        survey.heights.insert(static_cast<int>(std::lround(height)));
    }
}

// The match scene's screens, and the bar over a kept run played back.
TEST(ButtonFamily, EveryButtonOfEveryScreenIsOneShapeOfTheHouseHeights) {
    const UIStyle style = UIStyle::Load();
    ASSERT_GE(style.buttonHeights.size(), 2u);
    Survey survey;
    SceneHarness h(7);
    h.Run(0.1);
    ExpectFamily(h.scene, style, survey);
    EXPECT_GT(survey.checked, 80) << "the screens build fewer buttons than they do";
    Scene playback(1);
    AssemblePlaybackBar(playback);
    const int before = survey.checked;
    ExpectFamily(playback, style, survey);
    EXPECT_EQ(survey.checked - before, 5) << "pause, three speeds, back";
    EXPECT_LE(survey.heights.size(), style.buttonHeights.size());
}

// A layout's box gives a button its place and width; the height it shows is the family's nearest.
TEST(ButtonFamily, HeightsSnapToTheNearestOfTheFamily) {
    UIStyle style;
    style.buttonHeights = {0.06f, 0.07f, 0.09f, 0.12f};
    const struct {
        float wanted, expected;
    } cases[] = {{10, 57.6f}, {60, 57.6f},   {64, 67.2f},  {76, 67.2f},
                 {80, 86.4f}, {106, 115.2f}, {500, 115.2f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(style.ButtonHeight(c.wanted, 960), c.expected) << c.wanted;
}

}  // namespace
