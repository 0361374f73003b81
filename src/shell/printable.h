#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Outside input as a message may show it. Scripts, recordings, state files and options come
// from strangers too, and a byte that reaches the terminal could retitle or clear it.
constexpr size_t PRINTABLE_LIMIT = 100;

// The text with every byte outside printable ASCII written as \xHH and a backslash as \\, cut
// after limit bytes with "..." so that a long line cannot flood the message.
std::string printableText(std::string_view text, size_t limit = PRINTABLE_LIMIT);

// The same between single quotes, as messages quote a word of outside input.
std::string printableQuoted(std::string_view text);
