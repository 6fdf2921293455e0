#pragma once

#include <string>

// Which way a figure is seen: facing the camera, with its back to it, or side-on facing right.
enum class FigureView { Front, Back, Side };

// What a figure wears and carries.
enum class FigureRole { Batsman, Bowler, Keeper, Fielder, Umpire };

// One frame of a figure. Angles are degrees from straight down, counter-clockwise positive on
// screen (90 points right); a lower limb's bend is added to its upper limb's angle.
struct FigurePose {
    FigureRole role = FigureRole::Fielder;
    FigureView view = FigureView::Front;
    float lean = 0;  // the torso's tilt from upright
    float roll = 0;  // the whole body turned about the hips (dives)
    float lift = 0;  // feet above the ground, in figure heights
    float armL = -12, elbowL = 0;
    float armR = 12, elbowR = 0;
    float legL = -6, kneeL = 0;
    float legR = 6, kneeR = 0;
    bool holdsBat = false;
    float bat = 0;          // the bat's angle, from the right hand
    bool twoHands = false;  // the left hand reaches for the right hand on the bat
    bool ball = false;      // a ball in the right hand
    bool wide = false;      // painted on a wider canvas
    // Stretched out on the ground along the pitch (dives): the picture's up is the way he dives, and
    // his spot is at his hips, so the hands and bat reach ahead of where he is.
    bool lying = false;
};
