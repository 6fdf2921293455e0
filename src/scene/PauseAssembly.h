#pragma once

class GameObject;
class Scene;

// The pause screen: a dimmed match under a "PAUSED" block with the resume button, and room above
// it for the objectives section. Built once; later calls return what is there.
void AssemblePause(Scene& scene);

// The pause screen's objectives section, an empty group for the objectives' rows: centred on its
// place, sized by data/pause.json "objectives"; shown while objectives run (pauseScript). Builds the
// pause screen first if it is not there yet, so assemblies may call it in any order.
GameObject& PauseObjectivesSection(Scene& scene);
