#pragma once

#include <array>
#include <string>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "ui/IFeedBackControl.h"

class Analytics;
class GameObject;

// The rate prompt after a game over: "do you enjoy the game?", then either "rate it?" or "tell us
// what to mend?". A yes on the second question opens the store page or the support mail and stops
// the prompts; the fifth time it is closed it stops them too.
class FeedBackControl : public Component, public IFeedBackControl {
public:
    // "rate" above this before a close: that close is the fifth, and the prompt never comes again.
    static constexpr int LAST_CLOSE_AFTER = 3;

    // What one state of the prompt says: its line and the two answers.
    struct Words {
        std::string line;
        std::string yes;
        std::string no;
    };

    // The prompt's line, its yes and no labels, and the box they sit on.
    GameObject* textline = nullptr;
    GameObject* yesLabel = nullptr;
    GameObject* noLabel = nullptr;
    GameObject* Panel = nullptr;
    GameObject* Slide = nullptr;
    GameObject* yesButton = nullptr;
    GameObject* noButton = nullptr;
    // States 1, 2 and 3.
    std::array<Words, 3> words;
    // The game's page in the application store and the support address.
    std::string storeUrl;
    std::string supportEmail;
    // Where "write to us" goes without a mail address.
    std::string supportPage;
    int Num = 0;

    void SetState(int n) override;
    void Set(bool em) override;

    bool open() const { return Num != 0; }

private:
    void Close();
    void OpenLink(const std::string& address) const;

    // The prompt sits on a screen that starts hidden: its store is looked up when used.
    Prefs prefs() const;
};
