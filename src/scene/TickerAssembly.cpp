/*
 * Turns the level screen's ticker strip into a clipped window with one left-aligned line of text
 * and the TickerControl that is given that label, and leaves the scene untouched when there is no
 * LevelGUIControl or no strip.
 */
#include "scene/TickerAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/PanelLayout.h"
#include "ui/LevelGUIControl.h"
#include "ui/TickerControl.h"

void AssembleTicker(Scene& scene) {
    LevelGUIControl* level = scene.FindComponent<LevelGUIControl>();
    if (level == nullptr || level->Ticker == nullptr) return;
    PanelLayout l(scene);
    GameObject& strip = *level->Ticker;
    // The strip's own line of text gives way to the scrolling one.
    if (GameObject* old = strip.FindDescendant("Text")) scene.Destroy(*old);
    if (auto* rect = strip.GetComponent<UIRect>()) rect->clipChildren = true;

    auto* ticker = strip.AddComponent<TickerControl>();
    ticker->server = l.Address("tickerServer");
    TextStyle style;
    style.align = TextAlign::Left;
    style.color = Color::White();
    style.shadow = true;
    const LayoutBox box = l.Box("ticker.text");
    UIText& text = l.ui().Text(strip.transform, "Scroll", "", style,
                               {box.w * scene.screenSize().x, box.h * scene.screenSize().y});
    // With the pivot on the left edge at mid height, the label's position is that of its left end,
    // whatever its width.
    if (auto* rect = text.gameObject().GetComponent<UIRect>()) rect->pivot = {0, 0.5f};
    ticker->label = &text;
}
