#pragma once

#include "ui/pauseScript.h"

// The same layout on another panel, which shows or hides itself instead of an objectives panel.
class tweeeen : public pauseScript {
protected:
    void ShowObjectives(bool on) override;
};
