#pragma once

// The scene's actors over one frame: finished actors leave their places, new customers come to
// the counter as the level's pacing allows, and everyone moves on.

struct Scene;

// Updates every actor on a place, removes the finished ones, brings a new customer when one may
// come, and updates the seller.
void updateActors(Scene& scene);

// Bookkeeping when a customer leaves the counter: the next one comes the level's spawn delay
// later, whatever wait was running.
void customerDestroyed(Scene& scene);
