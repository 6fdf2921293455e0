#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Vector2.h"

class GameObject;

// Paper pieces falling and turning over a screen while it is up (a celebration), on real time. Its
// own random generator keeps the game's draws as they would be without it.
class Confetti : public Component {
public:
    int pieces = 48;
    // Fall speed range in screen heights per second.
    float minFall = 0.12f;
    float maxFall = 0.3f;
    // A picture for every piece (coins), else paper of the colours below.
    std::string picture;
    Vector2 pieceSize{10, 16};
    std::vector<Color> colours = {Color::FromHex("#F7C531"), Color::FromHex("#E0413A"),
                                  Color::FromHex("#2EAD4B"), Color::FromHex("#2A7DE1"),
                                  Color::FromHex("#FFFFFF")};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        GameObject* object;
        float fall;
        float spin;
        float sway;
    };
    void Scatter(Piece& p, bool anywhere);

    Random random_{20};
    std::vector<Piece> pieces_;
};
