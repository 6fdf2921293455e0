#pragma once

class ArtLibrary;

// Gives the library every painter of the game's own art: "Teams/<sheet>", "Store/<sheet>",
// "UI", "Field" and "Pickups", and lets bare names ("Umpire_Out", "cheerleader2", "storeDive_x3") be found
// in "Field", "UI" and the store's folders.
void RegisterGameArt(ArtLibrary& library);
