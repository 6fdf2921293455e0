#pragma once

class GUIControl;
class LevelGUIControl;
class Scene;
class ScreensLayout;

// The level screen before each over: the match, the streak, TAP TO PLAY and its buttons, with their
// keys, laid out from data/screens.json.
LevelGUIControl& AssembleLevelScreen(Scene& scene, ScreensLayout& l, GUIControl& gui);
