#pragma once

class GUIControl;
class Scene;
class ScreensLayout;

// The title card over everything while a game starts.
void AssembleIntro(Scene& scene, ScreensLayout& l, GUIControl& gui);
