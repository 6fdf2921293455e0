/*
 * Hands out the scene's tutorial hooks, or one shared do-nothing object, so callers need no null
 * test.
 */
#include "core/ITutorialHooks.h"

#include "platform/runtime/Scene.h"

ITutorialHooks& TutorialHooks(const Scene& scene) {
    if (ITutorialHooks* hooks = scene.FindComponent<ITutorialHooks>()) return *hooks;
    static ITutorialHooks none;
    return none;
}
