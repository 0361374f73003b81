#pragma once

#include "platform/bindings.h"

#include <istream>
#include <string>
#include <vector>

// The player's own keys, kept in a plain text file of one binding a line ("act = space"); the
// lines of one action together give all its keys. Without the file the game keeps its defaults.

// $XDG_CONFIG_HOME/nightcone/keys, else ~/.config/nightcone/keys; empty when neither names an
// absolute folder.
std::string keysfilePath(const char* configHome, const char* home);

// The bindings the file's lines make of the defaults. Each bad line adds one problem naming the
// file and the line, and the action it names keeps its default keys; an action the file would
// leave without any key keeps its own too, and takes them back from the actions they were given.
BindingKeys keysfileParse(std::istream& in, const std::string& name,
                          std::vector<std::string>& problems);
// The same for the file at path; the defaults, with no problem, when there is no such file.
BindingKeys keysfileRead(const std::string& path, std::vector<std::string>& problems);

// The bindings in the file's own form, as --print-keys writes them.
std::string keysfileText(const BindingKeys& keys);
