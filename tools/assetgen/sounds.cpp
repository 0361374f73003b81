#include "generators.h"

bool writeSounds(const std::string&) { return true; }
bool writeMusic(const std::string&) { return true; }
