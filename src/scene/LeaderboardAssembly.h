#pragma once

class Scene;

// The leaderboard controller and the game's own leaderboard screen behind the level screen's TOP.
void AssembleLeaderboard(Scene& scene);
