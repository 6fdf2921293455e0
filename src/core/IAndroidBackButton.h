#pragma once

// The back key's handler: one number says which screen is up and what the key does there.
class IAndroidBackButton {
public:
    static constexpr int MAIN_MENU = 1;
    static constexpr int STORE = 2;
    static constexpr int SETTING_PLAY = 3;
    static constexpr int GAME_PLAY = 4;
    static constexpr int GAME_OVER = 5;
    static constexpr int SETTING_OVER = 6;
    static constexpr int CREDITS = 7;
    static constexpr int SETTING_FEEDBACK = 8;
    static constexpr int COIN_TOSS = 9;
    static constexpr int FREE_GIFT = 10;
    static constexpr int TEMP = 11;
    static constexpr int FEEDBACK = 12;
    static constexpr int SHARE_SCORE = 13;
    static constexpr int STORE_PUSH = 14;
    static constexpr int THIRD_UMPIRE = 15;
    static constexpr int GAME_PLAY_CREDITS = 16;

    virtual ~IAndroidBackButton() = default;
    virtual int GetCurrentState() const = 0;
    virtual void SetCurrentState(int state) = 0;
};
