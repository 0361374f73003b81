/*
 * Builds the scene with its interface objects and moves the highlight along with the selected
 * place.
 */
#include "scene.h"

#include "check.h"
#include "floattext.h"
#include "hud.h"
#include "leveldata.h"
#include "player.h"
#include "selector.h"
#include "sprite.h"

Scene::Scene(SDL_Surface* screen, Soundplayer* soundplayer)
    : screen(screen), pSoundplayer(soundplayer), places(buildPlaces()),
      pSelector(std::make_unique<Selector>(screen)),
      pFloattext(std::make_unique<Floattext>(screen)), pHud(std::make_unique<Hud>(screen)) {
    CHECK(screen);
    CHECK(soundplayer);
}

Scene::~Scene() {
    for (Place& place : places)
        delete place.pActor;
}

void selectPlace(Scene& scene, Place* pPlace) {
    CHECK(pPlace && pPlace->pActor);
    // The old place may be empty already, since removeActor destroys its actor before moving the
    // selection. Dehighlighting comes first so that reselecting the same place leaves it
    // highlighted.
    if (scene.selectedPlace && scene.selectedPlace->pActor)
        scene.selectedPlace->pActor->dehighlight();
    scene.selectedPlace = pPlace;
    scene.selectedPlace->pActor->highlight();
}
