#pragma once

class GUIControl;
class LevelGUIControl;
class Scene;
class ScreensLayout;

// The panels the GUI controller switches: the overlay, the store panel's shell and the slide panel.
void AssembleScreenPanels(Scene& scene, ScreensLayout& l, GUIControl& gui, LevelGUIControl& level);
