#pragma once

class GameObject;
class Scene;

// The third umpire's review: the replay of the stumps, the decision banners and the review offer,
// laid out from data/review.json, under the screens' canvas.
void AssembleReview(Scene& scene, GameObject& canvas);
