#pragma once

#include "platform/runtime/Component.h"

class GameObject;

// The store's version labels: one is shown at a time, and a tap on them shows the next in the cycle
// version -> codeVersion -> storeVersion -> version. Put away, they come back on the first.
class storeVersionScript : public Component {
public:
    GameObject* version = nullptr;
    GameObject* codeVersion = nullptr;
    GameObject* storeVersion = nullptr;

    void OnDisable() override;
    // The tap: the next label; with none shown, nothing.
    void Button();
    // The label shown (0 version, 1 codeVersion, 2 storeVersion), or -1.
    int shownIndex() const;

private:
    void ShowOnly(int index);
};
