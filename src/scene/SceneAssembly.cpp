#include "scene/SceneAssembly.h"

#include "platform/runtime/Scene.h"
#include "scene/FieldAssembly.h"
#include "scene/MatchFlowAssembly.h"
#include "scene/ScreensAssembly.h"
#include "scene/SceneryAssembly.h"
#include "scene/SoundAssembly.h"
#include "scene/StoreAssembly.h"
#include "scene/StandIns.h"

void AssembleScene(Scene& scene, const SceneOptions& options) {
    // The canvas first, so that the screens' buttons take their touches before the field reads them.
    ScreensCanvas(scene);
    AssembleScenery(scene, options);
    AssembleField(scene, options);
    AssembleMatchFlow(scene, options);
    AssembleScreens(scene, options);
    AssembleStore(scene, options);
    AssembleSound(scene, options);
    AssembleStandIns(scene);
    scene.Begin();
}
