#pragma once

class GameObject;
class PictureSource;
class Scene;

// Figure dressing: the field assembly creates the figure objects (with their tags, names and places)
// and these functions add the movers, animators, sprites and controllers of those figures.

// A batsman figure (which = 1 or 2): BatsmanMovement, AnimatorBatsman, body and shadow children.
void DressBatsman(GameObject& figure, int which);
// The bowler figure (tag "Bowlerr"): its mover, its animator and its body sprite.
void DressBowler(GameObject& figure);
// The wicket-keeper (tag "Keeper"): mover, animator, body sprite and WicketKeeperControl.
void DressKeeper(GameObject& figure);
// The field-placing object (tag "FieldList"): PlaceFielders with its position lists.
void DressFieldList(GameObject& fieldList);
// The coin spawner object (tag "CoinSpawner"): CoinSpawner with its chances and wait.
void DressCoinSpawner(GameObject& spawner);
// The team handler; call after the four figures exist (it finds them by tag when it awakes). Without
// pictures (headless runs) the frame lists stay empty and nothing is drawn.
void DressTeamHandler(GameObject& holder, PictureSource* pictures = nullptr);
// The resources loaded by name: "Fielder", "Coin" and "DiveToken".
void RegisterFigureTemplates(Scene& scene);
