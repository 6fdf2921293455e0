#pragma once

#include <vector>

#include "platform/runtime/Color.h"

// How figures are drawn: the canvas, body proportions (in figure heights) and the colours shared
// by every side.
struct FigureStyle {
    int canvasWidth = 128;
    int wideCanvasWidth = 192;
    int canvasHeight = 128;
    float heightPixels = 116;  // a standing figure, feet to helmet top
    float worldHeight = 1.8f;  // the same figure in world units
    float outlineWidth = 1.6f;

    float hipHeight = 0.47f;
    float torso = 0.29f;
    float neck = 0.05f;
    float headRadius = 0.08f;
    float shoulderHalf = 0.1f;
    float sideShoulderHalf = 0.055f;
    float hipHalf = 0.06f;
    float upperArm = 0.16f;
    float forearm = 0.15f;
    float thigh = 0.24f;
    float shin = 0.24f;
    float armWidth = 0.058f;
    float legWidth = 0.075f;
    float padWidth = 0.095f;
    float batHandle = 0.1f;
    float batBlade = 0.3f;
    float batWidth = 0.06f;

    Color outline = Color::FromHex("#1A1A1A");
    Color pad = Color::FromHex("#F5F5F0");
    Color glove = Color::FromHex("#FAFAFA");
    Color keeperGlove = Color::FromHex("#F0E6C8");
    Color willow = Color::FromHex("#EBD49A");
    Color grip = Color::FromHex("#2B2B2B");
    Color grill = Color::FromHex("#A0A4A8");
    Color shoe = Color::FromHex("#FFFFFF");
    Color hair = Color::FromHex("#2A1B12");
    Color ball = Color::FromHex("#C8102E");
    Color umpireCoat = Color::FromHex("#F4F4F4");
    Color umpireTrousers = Color::FromHex("#2B2F3A");
    Color umpireHat = Color::FromHex("#F0EAD6");
    Color umpireSkin = Color::FromHex("#C68642");
    float trouserShade = 0.75f;  // trousers are the shirt darkened by this factor
    std::vector<Color> skinTones = {Color::FromHex("#8D5524"), Color::FromHex("#C68642"),
                                    Color::FromHex("#E0AC69"), Color::FromHex("#F1C27D")};
};
