/*
 * Polls the game's screens after each presented frame and, the first time one shows, times the 60
 * frames that start with it. The constructor pairs each screen's name with a test; AfterFrame runs
 * the tests, starts a watch and counts it down, and Report prints the result when the count runs
 * out. Tutorial hint pictures share a single watch, so they are timed one after another.
 */
#include "app/FirstOpenings.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "store/FreeTeamGift.h"
#include "store/GiftControl.h"
#include "store/RotateCoin.h"
#include "store/StoreControl.h"
#include "tutorial/TutGUI.h"
#include "ui/CreditPanelControl.h"
#include "ui/FeedBackControl.h"
#include "ui/LeaderboardPanel.h"
#include "ui/PausePanel.h"
#include "ui/SettingPanelControl.h"

namespace {

constexpr int FRAMES_AFTER = 60;

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

}  // namespace

// Some of the tests capture this, so the object must stay at its address while in use, and the
// scene must outlive it. The instance pointers are read at each poll, not here, so a screen may
// come into being later.
FirstOpenings::FirstOpenings(const Scene& scene) : scene_(scene) {
    const auto add = [this](const char* name, std::function<bool()> shown) {
        Watch w;
        w.name = name;
        w.shown = std::move(shown);
        watches_.push_back(std::move(w));
    };
    add("store", [] { return StoreControl::instance != nullptr && StoreControl::instance->IsStoreOpen(); });
    add("leaderboard", [this] {
        const auto* board = scene_.FindComponent<LeaderboardPanel>();
        return board != nullptr && board->shown();
    });
    add("settings",
        [] { return SettingPanelControl::instance != nullptr && SettingPanelControl::instance->shown(); });
    add("credits", [this] {
        const auto* credits = scene_.FindComponent<CreditPanelControl>();
        return credits != nullptr && credits->shown();
    });
    add("rate_prompt", [this] {
        const auto* prompt = scene_.FindComponent<FeedBackControl>();
        return prompt != nullptr && prompt->open();
    });
    add("toss", [] { return RotateCoin::instance != nullptr && Shown(RotateCoin::instance->screen); });
    add("free_team",
        [] { return FreeTeamGift::instance != nullptr && Shown(FreeTeamGift::instance->screen); });
    add("gift", [] { return GiftControl::instance != nullptr && Shown(GiftControl::instance->screen); });
    add("pause", [] { return PausePanel::instance != nullptr && Shown(PausePanel::instance->panel); });
}

void FirstOpenings::Report(const Watch& w) const {
    std::fprintf(stderr,
                 "first_open {\"screen\":\"%s\",\"at\":%.1f,\"frame_ms\":%.2f,\"second_max_ms\":%.2f}\n",
                 w.name.c_str(), w.at, w.firstMs, w.worstMs);
}

void FirstOpenings::AfterFrame(double frameMs, double secondsSinceLaunch) {
    // The opening frame passes through here too, right after begin, so it is the first of the 60
    // and enters worstMs: 30 ms followed by 59 frames of 5 ms reports 30 for both.
    const auto time = [&](Watch& w) {
        if (w.framesLeft <= 0) return;
        w.worstMs = std::max(w.worstMs, frameMs);
        if (--w.framesLeft == 0) Report(w);
    };
    const auto begin = [&](Watch& w) {
        w.seen = true;
        w.at = secondsSinceLaunch;
        w.firstMs = frameMs;
        w.worstMs = 0;
        w.framesLeft = FRAMES_AFTER;
    };
    for (Watch& w : watches_) {
        if (!w.seen && w.shown()) begin(w);
        time(w);
    }
    const GameObject* picture = TutGUI::instance != nullptr ? TutGUI::instance->ShownPicture() : nullptr;
    // A picture that appears while another is being timed is not marked as seen, so it is taken up
    // once framesLeft is back to 0, if it still shows.
    if (picture != nullptr && hint_.framesLeft == 0 &&
        std::find(hintsSeen_.begin(), hintsSeen_.end(), picture) == hintsSeen_.end()) {
        hintsSeen_.push_back(picture);
        hint_.name = "hint:" + picture->name;
        begin(hint_);
    }
    time(hint_);
}
