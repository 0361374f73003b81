/*
 * Puts the shared machine behaviour behind the actor interface for machines that run no timer. The
 * constructor picks the sprites by type, while drawing, highlighting and the product test are
 * passed on to Machine. Nothing here changes with time, so update is empty.
 */
#include "stand/machineinstant.h"

#include "platform/assetdir.h"

#include <cstdio>

namespace {
struct Looks {
    const char* body;
    const char* highlight;
};

// Topping A, topping B, the extra, in the order of their machine types.
const Looks looksTable[] = {
    {ASSETS_DIR "osd/machine_3_0.bmp", ASSETS_DIR "osd/machine_3_highlight.bmp"},
    {ASSETS_DIR "osd/machine_4_0.bmp", ASSETS_DIR "osd/machine_4_highlight.bmp"},
    {ASSETS_DIR "osd/machine5.bmp", ASSETS_DIR "osd/machine5_highlight.bmp"},
};

bool isInstant(MachineType type) {
    return type >= MACHINE_INSTANT_1 && type <= MACHINE_INSTANT_3;
}
} // namespace

MachineInstant::MachineInstant(SDL_Surface* screen, MachineType type, int x, int y)
    : Actor(screen, x, y, ACTOR_TYPE_MACHINE_INSTANT), Machine(type),
      instantAdd(type == MACHINE_INSTANT_3) {
    if (!isInstant(type)) {
        puts("ERROR: non existing instant machine!!!");
        // Leaving here keeps the table index below within its three rows; the object then has no
        // sprites and draws nothing.
        return;
    }
    // For MACHINE_INSTANT_2 the index is 5 - 4 = 1, the second row.
    const Looks& looks = looksTable[type - MACHINE_INSTANT_1];
    loadLooks(looks.body, looks.highlight, x, y);
}

MachineInstant::~MachineInstant() = default;

bool MachineInstant::canProcessProduct(Product* pProduct) {
    puts("checking if machine instant can process product...");
    printf("numIngr = %d\n", static_cast<int>(ingredientOptions.size()));
    return Machine::canProcessProduct(pProduct);
}

void MachineInstant::update() {}

void MachineInstant::draw() {
    drawLooks(screen);
}

void MachineInstant::highlight() {
    setHighlighted(true);
}

void MachineInstant::dehighlight() {
    setHighlighted(false);
}
