#pragma once

// The money earned in the current level: payments plus tips, in the units of the level goals.

void scoreAddValue(int value);
int scoreGetLevelScore();
// Both start the count afresh: one when a level is created, one when it is lost.
void scoreNewLevel();
void scoreRestartLevel();
