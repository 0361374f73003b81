/*
 * Builds the scene, empties it, and moves the highlight along with the selection.
 */
#include "scene/scene.h"

#include "base/check.h"
#include "platform/sprite.h"
#include "rules/leveldata.h"
#include "stand/floattext.h"
#include "stand/hud.h"
#include "stand/player.h"
#include "stand/selector.h"

Scene::Scene(SDL_Surface* screen, Soundplayer* soundplayer)
    : screen(screen), pSoundplayer(soundplayer), places(buildPlaces()),
      pSelector(std::make_unique<Selector>(screen)),
      pFloattext(std::make_unique<Floattext>(screen)), pHud(std::make_unique<Hud>(screen)) {
    CHECK(screen);
    CHECK(soundplayer);
}

Scene::~Scene() {
    // The members are destroyed only after this body, so the actors go while the widgets and the
    // seller still exist.
    for (Place& place : places)
        place.pActor.reset(); // in place order, as the stand empties
}

void selectPlace(Scene& scene, Place* pPlace) {
    // Checked before the old highlight goes. Choosing the same place again leaves it highlighted.
    CHECK(pPlace && pPlace->pActor);
    if (scene.selectedPlace && scene.selectedPlace->pActor)
        scene.selectedPlace->pActor->dehighlight();
    scene.selectedPlace = pPlace;
    scene.selectedPlace->pActor->highlight();
}
