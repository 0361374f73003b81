/*
 * Turns untrusted bytes into printable ASCII for messages, one byte at a time.
 */
#include "shell/printable.h"

#include <cstdio>

namespace {
constexpr std::string_view CUT_MARK = "...";
}

std::string printableText(std::string_view text, size_t limit) {
    std::string shown;
    // The limit counts bytes read, not characters written: 100 control bytes become 400 characters
    // before the mark.
    for (size_t i = 0; i < text.size() && i < limit; i++) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte >= ' ' && byte <= '~') {
            shown += static_cast<char>(byte);
        } else {
            // Room for four characters and the terminating zero.
            char escaped[5];
            snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    if (text.size() > limit)
        shown += CUT_MARK;
    return shown;
}

std::string printableQuoted(std::string_view text) {
    return "'" + printableText(text) + "'";
}
