/*
 * Keeps one running total for the whole process; both resets zero it.
 */
#include "rules/score.h"

namespace {
int levelScore = 0;
}

void scoreAddValue(int value) {
    levelScore += value;
}

int scoreGetLevelScore() {
    return levelScore;
}

void scoreNewLevel() {
    levelScore = 0;
}

void scoreRestartLevel() {
    levelScore = 0;
}
