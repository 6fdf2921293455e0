#pragma once

// The store panel as the menus see it: the team strip and the dive strip in one panel, opened from
// the main menu, the level screen and the game-over menu. Found with scene().FindComponent.
class IStoreControl {
public:
    virtual ~IStoreControl() = default;
    // Opens the store with the team strip (or the dive strip) in hand; ignored while a match is in
    // play. The back key then closes it.
    virtual void OpenTeamStore() = 0;
    virtual void OpenDiveStore() = 0;
    // Closes it and hands the back key to the screen it was opened from.
    virtual void CloseStore() = 0;
    virtual bool IsStoreOpen() const = 0;
};
