#pragma once

// The back key's handler: one number says which screen is up and what the key does there.
class IAndroidBackButton {
public:
    static constexpr int MAIN_MENU = 1;
    static constexpr int GAME_PLAY = 4;
    static constexpr int TEMP = 11;

    virtual ~IAndroidBackButton() = default;
    virtual int GetCurrentState() const = 0;
    virtual void SetCurrentState(int state) = 0;
};
