#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "SceneHarness.h"
#include "core/GST.h"
#include "field/Batsman.h"
#include "field/Bowl.h"
#include "levels/LevelGenerator.h"

// The match scene with the over's plan chosen by the test and its taps sent by it: every ball planned
// at a number of runs and a target out of reach, so that the over goes on while the test looks at
// single balls.
struct PlannedMatchHarness : SceneHarness {
    Batsman* b1 = nullptr;
    Batsman* b2 = nullptr;
    LevelGenerator* levels = nullptr;

    // `overthrowPercent` is the stored overthrow chance (0: none, so that throws are plain).
    explicit PlannedMatchHarness(uint64_t seed = 5, int overthrowPercent = 0,
                                 const std::function<void(MemoryKeyValueStore&)>& savedBefore = nullptr,
                                 bool assemble = true)
        : SceneHarness(
              seed, false, 0.8f,
              [overthrowPercent, savedBefore](MemoryKeyValueStore& p) {
                  p.SetInt("ObjectiveRewad_Overthrow", overthrowPercent);
                  if (savedBefore) savedBefore(p);
              },
              false) {
        if (assemble) Assemble(SceneOptions{});
    }
    // Builds the scene and finds the batsmen and the over's plan.
    void Assemble(const SceneOptions& options) {
        SceneHarness::Assemble(options);
        b1 = scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
        b2 = scene.FindWithTag("Batsman2")->GetComponent<Batsman>();
        levels = LevelGenerator::instance;
    }

    int State() const { return GST::instance->CurrentState(); }
    const BatsmanShared& shared() const { return b1->shared(); }

    // From the level screen into the over, every ball planned at `planned` runs.
    void StartOver(float planned, int target = 99) {
        ASSERT_TRUE(RunUntil([&] { return State() == GST::GAME_LEVEL; }, 15));
        levels->runs.assign(static_cast<size_t>(levels->totalBalls), planned);
        levels->totalRunsRequired = target;
        GST::instance->SetState(GST::GAME_PLAY);
    }
    bool WaitForShot() {
        return RunUntil([&] { return !shared().canBat; }, 20);
    }
    bool WaitForWindow() {
        return RunUntil([&] { return b1->boosterOpen(); }, 10);
    }
    bool WaitForBallEnd() {
        return RunUntil([&] { return Bowl::instance->willBowl; }, 20);
    }
    // Taps once input is taken after the shot.
    void FirstTap() {
        Run(0.35);
        Tap();
    }
    // A perfect first run, a second one called, and the first striker on his way back to the
    // striker's end, short of his crease: a tap now is a short run. False when play never got there.
    bool ToASecondRunShortOfTheCrease() {
        StartOver(3);
        if (!WaitForShot()) return false;
        FirstTap();
        if (!WaitForWindow()) return false;
        Tap();
        return RunUntil([&] { return b1->IsStriker() && b1->GetPositionZ() > 0.5f; }, 3);
    }
};
