/*
 * Creates the objects that carry the match's state and rules, mostly one component to an object.
 * The order matters, since controllers look up earlier ones as they awake; GST and OverLog share
 * one object.
 */
#include "scene/MatchFlowAssembly.h"

#include "core/GST.h"
#include "core/LevelAdaptation.h"
#include "core/OverLog.h"
#include "core/StressData.h"
#include "levels/LevelGenerator.h"
#include "levels/ReqRuns.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "services/Analytics.h"
#include "store/STI.h"
#include "tutorial/TutorialControl.h"

void AssembleMatchFlow(Scene& scene, const SceneOptions& options) {
    // The senders and the tutorial first: the controllers below look them up when they awake.
    scene.CreateObject("Analytics").AddComponent<Analytics>();
    scene.CreateObject("Tutorial").AddComponent<TutorialControl>();

    GameObject& flow = scene.CreateObject("GameState", nullptr, "GameController");
    GST* gst = flow.AddComponent<GST>();
    // The table and the intro flag are set before LevelAdaptation::LoadInto is handed the same
    // GST, so it receives a component already filled in.
    gst->stressTable = StressData::LoadTable();
    gst->introSeen = options.introSeen;
    LevelAdaptation::LoadInto(*gst);
    flow.AddComponent<OverLog>();

    scene.CreateObject("LevelGenerator").AddComponent<LevelGenerator>();
    scene.CreateObject("TimeControl").AddComponent<TimeControl>();
    scene.CreateObject("StoreCounters").AddComponent<STI>();
    scene.CreateObject("ReqRuns").AddComponent<ReqRuns>();
}
