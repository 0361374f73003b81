#include "generators.h"

bool writeImages(const std::string&) { return true; }
bool writeFont(const std::string&) { return true; }
