#pragma once

#include <string>

// A whole string as a decimal integer within [min, max]; false for anything else.
bool decimalParse(const std::string& text, long long min, long long max, long long& value);
