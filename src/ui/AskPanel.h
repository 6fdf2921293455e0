#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Component.h"

class GameObject;

// A yes-or-no question over whatever screen is up ("QUIT ZINTARA?"): it holds the back key while
// it is shown, the back key answers no, and either answer gives the key back to the screen below.
class AskPanel : public Component {
public:
    // A question and its two answers.
    struct Words {
        std::string line;
        std::string yes;
        std::string no;
    };
    // The questions the game asks: quitting from the top screen on a desktop, learning to play on the
    // first launch of a fresh save, and replaying the tutorial from the settings.
    Words quit{"QUIT ZINTARA?", "QUIT", "KEEP PLAYING"};
    Words learn{"LEARN TO PLAY?", "YES, SHOW ME", "NO, I KNOW"};
    Words replay{"REPLAY THE TUTORIAL FROM THE START?", "REPLAY", "NOT NOW"};

    // The question, the two buttons and their labels, and the root that shows them all.
    GameObject* root = nullptr;
    GameObject* line = nullptr;
    GameObject* yesButton = nullptr;
    GameObject* noButton = nullptr;
    GameObject* yesLabel = nullptr;
    GameObject* noLabel = nullptr;

    // Shows the question; one of the answers is called once, after the panel has closed.
    void Ask(const Words& words, std::function<void()> onYes, std::function<void()> onNo);
    void Answer(bool yes);

    void OnBackKey() override;
    void LateUpdate() override;

    bool shown() const;
    const std::string& question() const { return question_; }

private:
    void Close();

    std::string question_;
    std::function<void()> onYes_;
    std::function<void()> onNo_;
    int stateBelow_ = 0;
    bool noAfterKey_ = false;
    long long askedFrame_ = -1;
};
