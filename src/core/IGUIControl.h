#pragma once

#include <string>

// The switchboard of the screens, as the match flow drives it (the object tagged "GUI").
class IGUIControl {
public:
    virtual ~IGUIControl() = default;

    // The intro animation before the first level screen, lasting t seconds.
    virtual void ShowStartAnimation(float t) = 0;
    // The screens as the intro leaves them, without the intro (it was seen this launch).
    virtual void SkipStartAnimation() {}
    // The level screen: st 1 before a game, 2 between overs, 3 after a win; score -1 hides it.
    virtual void ToggleLevel(bool show, int st, int score, const std::string& teamNames, int extra) = 0;
    virtual void DeactivateStoreObject() = 0;
    virtual void ToggleHUD(bool show) = 0;
    virtual void ToggleGameOver(bool show, int score) = 0;
    virtual void ToggleThirdUmpire(bool isOut) = 0;
    virtual void TogglePanel(bool show) = 0;
    // The review offer's advert button becomes active.
    virtual void Active_DRS_ThirdUmpire() = 0;
};
