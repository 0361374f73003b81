#pragma once

#include "canvas.h"

#include <string>
#include <vector>

// One picture of the game and where it goes under the assets folder.
struct Picture {
    std::string path;
    Canvas canvas;
};
using Pictures = std::vector<Picture>;

// Each painter adds its share of the game's pictures.
void paintIngredients(Pictures& out);
void paintWidgets(Pictures& out);
void paintCustomers(Pictures& out);
// The signs a customer shows besides its mood: a product handed back, a sale lost.
void paintCustomerSigns(Pictures& out);
void paintMachines(Pictures& out);
void paintStand(Pictures& out);
// The pointer and the captions of the hints over the stand.
void paintHints(Pictures& out);
// The game's own lettering, cut into glyphs by the game, and the night's banner.
void paintLetters(Pictures& out);
// Last: the title, splash and credits show pieces painted by the others.
void paintScreens(Pictures& out);

// Every picture the game loads, in a fixed order.
Pictures allPictures();
const Canvas& pictureNamed(const Pictures& pictures, const std::string& path);

// The ice-cream pieces, shared by the ingredient icons and the bigger pictures that show them.
Canvas coneIcon(int kind);
Canvas scoopIcon(int flavour);
