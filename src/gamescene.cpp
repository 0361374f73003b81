#include "gamescene.h"

// The level itself is not built yet: the scene only keeps the shell running.

Gameengine::Gameengine(SDL_Surface* screen, Soundplayer*) : screen(screen) {}

Gameengine::~Gameengine() = default;

void Gameengine::CreateLevel(int) {}

void Gameengine::ClearLevel() {}

void Gameengine::Show() {}

GameState Gameengine::Update(GameKey, int, int) { return GAME_STATE_RUNNING; }
