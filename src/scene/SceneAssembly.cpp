#include "scene/SceneAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/PinnedClock.h"
#include "scene/AdvertAssembly.h"
#include "scene/AskAssembly.h"
#include "scene/CelebrationAssembly.h"
#include "scene/CreditsAssembly.h"
#include "scene/FieldAssembly.h"
#include "scene/FieldEffectsAssembly.h"
#include "scene/GiftAssembly.h"
#include "scene/LeaderboardAssembly.h"
#include "scene/MatchFlowAssembly.h"
#include "scene/MenuAssembly.h"
#include "scene/ObjectivesAssembly.h"
#include "scene/PauseAssembly.h"
#include "scene/RateAssembly.h"
#include "scene/SceneryAssembly.h"
#include "scene/ScreensAssembly.h"
#include "scene/SettingsAssembly.h"
#include "scene/ShareAssembly.h"
#include "scene/SoundAssembly.h"
#include "scene/StandIns.h"
#include "scene/StoreAssembly.h"
#include "scene/TickerAssembly.h"
#include "scene/TutorialAssembly.h"
#include "ui/PausePanel.h"

void AssembleScene(Scene& scene, const SceneOptions& options) {
    // Before anything that reads the local clock finds it.
    if (options.clockStart) {
        scene.services().clock =
            scene.CreateObject("PinnedClock").AddComponent<PinnedClock>(*options.clockStart);
    }
    // The canvas first, so that the screens' buttons take their touches before the field reads them.
    ScreensCanvas(scene);
    AssembleScenery(scene, options);
    AssembleField(scene, options);
    AssembleFieldEffects(scene);
    AssembleMatchFlow(scene, options);
    AssembleScreens(scene, options);
    AssemblePause(scene);
    scene.FindComponent<PausePanel>()->attractMode = options.autoplay;
    AssembleObjectives(scene, options);
    AssembleStore(scene, options);
    AssembleGifts(scene);
    AssembleMenu(scene, options);
    AssembleTicker(scene);
    AssembleSettings(scene, options);
    AssembleCredits(scene);
    AssembleRatePrompt(scene);
    AssembleLeaderboard(scene);
    AssembleSharing(scene, options);
    // Over the screens and their pop-ups, under the tutorial's hints.
    AssembleCelebrations(scene);
    // The tutorial's hints over the match and its screens.
    AssembleTutorial(scene, options);
    AssembleSound(scene, options);
    // Over every other screen.
    AssembleAdvertCard(scene, options);
    AssembleAskPanel(scene);
    AssembleStandIns(scene);
    scene.Begin();
}
