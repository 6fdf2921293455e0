/*
 * Builds the ground and ball that several field tests share. The constructor does not call Begin,
 * so a test can add its own objects first and then begin the scene itself.
 */
#pragma once

#include "field/BallControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Scene.h"

// A small field: the ground and the ball, stepped at the game's frame rate.
struct FieldTestScene {
    Scene scene{7};
    BallControl* ball = nullptr;

    FieldTestScene() {
        GameObject& ground = scene.CreateObject(BallControl::GROUND_NAME);
        auto* box = ground.AddComponent<BoxCollider>();
        box->isTrigger = false;
        box->size = {60, 1, 60};
        // A box 1 high centred at -0.5 has its top face at y = 0.
        box->center = {0, -0.5f, 0};
        GameObject& b = scene.CreateObject("Ball", nullptr, "Ball");
        b.AddComponent<Rigidbody>();
        auto* sphere = b.AddComponent<SphereCollider>();
        sphere->isTrigger = false;
        sphere->radius = 0.06f;
        ball = b.AddComponent<BallControl>();
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose a step.
        const int frames = static_cast<int>(seconds * FRAME_RATE + 0.5f);
        for (int i = 0; i < frames; ++i) scene.Step(1.0f / FRAME_RATE);
    }
};
