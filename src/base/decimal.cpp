/*
 * Parses with std::from_chars, so a leading space, a plus sign or trailing text fails, and value
 * is written only on success.
 */
#include "base/decimal.h"

#include <charconv>

bool decimalParse(const std::string& text, long long min, long long max, long long& value) {
    const char* end = text.data() + text.size();
    long long parsed = 0;
    auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end || text.empty() || parsed < min || parsed > max)
        return false;
    value = parsed;
    return true;
}
