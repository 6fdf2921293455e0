#pragma once

class CdControl;
class Scene;
class ScreensLayout;

// The counter bar of coins and dives at the top of the screen.
CdControl& AssembleCounterBar(Scene& scene, ScreensLayout& l);
