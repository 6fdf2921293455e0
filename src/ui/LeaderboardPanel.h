#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ILeaderboardScreen.h"
#include "platform/runtime/Component.h"

class GameObject;
class SocialControl;

// The game's own leaderboard screen, for a games service of this computer alone: this computer's
// best games with their dates, and nobody else's. The back key and its back button close it and give
// the back key back to the screen below.
class LeaderboardPanel : public Component, public ILeaderboardScreen {
public:
    GameObject* panel = nullptr;
    // One text per shown place: rank, score and date.
    std::vector<GameObject*> rankTexts;
    std::vector<GameObject*> scoreTexts;
    std::vector<GameObject*> dateTexts;
    // A line under the title: loading, nothing yet, or nothing more to say.
    GameObject* status = nullptr;
    // The best win streak, under the list (hidden while there is none).
    GameObject* streak = nullptr;
    GameObject* backButton = nullptr;

    void Update() override;
    void LateUpdate() override;
    void OnBackKey() override;
    void ShowBoard(bool em) override;

    bool shown() const;
    // The ▶ of a row: asks the application to play that game's kept run (nothing for a row without).
    void PlayRow(size_t row);

private:
    void Refresh();

    SocialControl* social_ = nullptr;
    // The kept run's file of each shown row, "" for none.
    std::vector<std::string> rowFiles_;
    uint64_t shownVersion_ = UINT64_MAX;
    int stateBelow_ = 0;
    bool closeAfterKey_ = false;
};
