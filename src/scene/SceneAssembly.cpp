#include "scene/SceneAssembly.h"

#include "platform/runtime/Scene.h"
#include "scene/FieldAssembly.h"
#include "scene/MatchFlowAssembly.h"
#include "scene/ScreensAssembly.h"
#include "scene/SceneryAssembly.h"
#include "scene/StandIns.h"

void AssembleScene(Scene& scene, const SceneOptions& options) {
    AssembleScenery(scene, options);
    AssembleField(scene, options);
    AssembleMatchFlow(scene, options);
    AssembleScreens(scene, options);
    AssembleStandIns(scene);
    scene.Begin();
}
