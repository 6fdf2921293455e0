#pragma once

class HUDControl;
class Scene;
class ScreensLayout;

// The HUD of the match: the runs to win, score and balls plates, the top line, the six and dive
// buttons, the meter, the pause button and the field's call-outs, laid out from data/screens.json.
HUDControl& AssembleHud(Scene& scene, ScreensLayout& l);
