#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"

class GameObject;
class Scene;
class UIText;

// Small checked steps on the pieces of a screen: every screen holds its pieces as objects that the
// scene may leave out, so each step skips a missing one.
namespace ScreenParts {

void Show(GameObject* o, bool on);
bool Shown(const GameObject* o);
// The text of a piece (its UIText), or nullptr.
UIText* TextOf(GameObject* o);
void SetText(GameObject* o, std::string_view text);
std::string Text(const GameObject* o);
void SetScale(GameObject* o, Vector3 scale);
Vector3 ScaleOf(const GameObject* o);
void SetX(GameObject* o, float x);
void SetY(GameObject* o, float y);
void SetXY(GameObject* o, float x, float y);
Vector2 XY(const GameObject* o);
// The piece's button can be pressed (or not).
void Enable(GameObject* o, bool on);
// Opacity of the piece and everything under it.
void SetOpacity(GameObject* o, float opacity);
float OpacityOf(const GameObject* o);
// Upper case of plain ASCII letters (player names are shown shouted).
std::string Upper(std::string_view text);
// Screen width and height.
float W(const Scene& scene);
float H(const Scene& scene);

// Tweens on a piece; an empty tween (that does nothing in a sequence) for a missing one.
Tween MoveX(Scene& scene, GameObject* o, float x, float duration, Ease ease = Ease::Linear);
Tween MoveY(Scene& scene, GameObject* o, float y, float duration, Ease ease = Ease::Linear);
Tween MoveXY(Scene& scene, GameObject* o, Vector2 to, float duration, Ease ease = Ease::Linear);
Tween ScaleTo(Scene& scene, GameObject* o, Vector3 to, float duration, Ease ease = Ease::Linear);
Tween Uniform(Scene& scene, GameObject* o, float to, float duration, Ease ease = Ease::Linear);
Tween FadeText(Scene& scene, GameObject* o, float to, float duration);
Tween FadeGroup(Scene& scene, GameObject* o, float to, float duration);

}  // namespace ScreenParts
