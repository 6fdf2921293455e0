/*
 * Gives the objective tests a scene to run on and a way to build catalogues small enough to
 * predict the choice. A test seeds prefs and clock, calls Build, then works the controllers
 * directly or steps frames, and reads results through Int, Text and Slot. SmallCatalogue begins
 * with every kind locked; its chained calls open kinds, change wordings and assign modes to
 * levels, and its member c is what Build takes.
 */
#pragma once

#include <memory>
#include <string>

#include "core/Keys.h"
#include "objectives/ObjectiveCatalogue.h"
#include "objectives/ObjectiveScript.h"
#include "objectives/ObjectiveTimer.h"
#include "objectives/SaveObjectiveData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/SettableClock.h"

// The objective controllers on one object of a bare scene, with an in-memory save and a clock the
// test sets; the catalogue is the game's own unless a test gives one.
struct ObjectiveFixture {
    // The scene holds pointers to prefs and clock. They are declared before it so that they are
    // destroyed after it.
    MemoryKeyValueStore prefs;
    SettableClock clock{LocalTime::FromCivil(2026, 12, 24, 9, 0, 0)};
    std::unique_ptr<Scene> scene;
    // These three point at components the scene owns, so they are valid only until the scene is
    // replaced or reset.
    SaveObjectiveData* data = nullptr;
    ObjectiveScript* script = nullptr;
    ObjectiveTimer* timer = nullptr;

    // A second call replaces the scene but keeps the prefs. The seed goes to the scene, so a test
    // can vary the choices by changing it.
    void Build(const ObjectiveCatalogue& catalogue = ObjectiveCatalogue::Load(), uint64_t seed = 7) {
        scene = std::make_unique<Scene>(seed);
        scene->services().prefs = &prefs;
        scene->services().clock = &clock;
        GameObject& o = scene->CreateObject("Objectives");
        data = o.AddComponent<SaveObjectiveData>();
        timer = o.AddComponent<ObjectiveTimer>();
        script = o.AddComponent<ObjectiveScript>();
        // The catalogue and the links between the controllers must be in place before Begin starts
        // the scene.
        script->UseCatalogue(catalogue);
        script->objectiveData = data;
        script->objectiveTimer = timer;
        timer->_objScript = script;
        scene->Begin();
    }
    void Frame() { scene->Step(1.0f / 60); }

    int Int(const std::string& key, int fallback = 0) const { return prefs.GetInt(key, fallback); }
    std::string Text(const std::string& key) const { return prefs.GetString(key, ""); }
    std::string Slot(int n, const char* field) const { return Keys::ObjectiveSlot(n, field); }
    // Sets the flags directly and leaves the counters alone, so a set can be finished without
    // playing for it.
    void CompleteAll() {
        for (int n = 1; n <= 3; ++n) prefs.SetInt(Slot(n, "Complete"), 1);
    }
};

// A small catalogue built in the test: every mode has all 22 kinds, locked (limit 99) unless the
// test opens them.
struct SmallCatalogue {
    ObjectiveCatalogue c;

    explicit SmallCatalogue(int modes = 1, int levels = 20) {
        for (size_t k = 0; k < SaveObjectiveData::COUNTERS; ++k)
            c.UIObjectiveTextDetails.push_back({"Kind " + std::to_string(k) + " x", 5 + (k >= 10 ? 1 : 0)});
        for (int m = 0; m < modes; ++m) {
            Objectives mode{"Mode" + std::to_string(m), m, {}};
            mode.objectives.resize(SaveObjectiveData::COUNTERS, ObjectivesData{"", 0, 99, {}});
            c.DifficultiesMode.push_back(mode);
        }
        for (int l = 0; l < levels; ++l) c.Level.push_back({"", 0, 0, 0, 1 + l % 3, 10 + l});
    }
    // Opens kind k in one mode from level `limit` on, with `details` as its possible targets. Both
    // indexes must exist, as neither is checked.
    SmallCatalogue& Kind(int mode, int k, int limit, std::vector<int> details) {
        c.DifficultiesMode[mode].objectives[k].limit = limit;
        c.DifficultiesMode[mode].objectives[k].details = std::move(details);
        return *this;
    }
    SmallCatalogue& Text(int k, std::string text, int place) {
        c.UIObjectiveTextDetails[k] = {std::move(text), place};
        return *this;
    }
    // Levels count from 1 here, so level 1 is entry 0; a, b and d are the modes for the three
    // slots.
    SmallCatalogue& Slots(int level, int a, int b, int d) {
        c.Level[level - 1].Objective1 = a;
        c.Level[level - 1].Objective2 = b;
        c.Level[level - 1].Objective3 = d;
        return *this;
    }
};
