#pragma once

// The rate prompt.
class IFeedBackControl {
public:
    // SetState(CLOSE) closes the prompt without an answer.
    static constexpr int CLOSE = -1;

    virtual ~IFeedBackControl() = default;
    virtual void SetState(int n) = 0;
    // The player's answer: yes (true) or no.
    virtual void Set(bool em) = 0;
};
