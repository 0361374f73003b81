#include "shell/keysfile.h"

#include "shell/printable.h"
#include "shell/xdgfolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {
// A line of a binding is a few dozen bytes; a longer one is no binding.
constexpr size_t KEYS_LINE_MAX = 200;

std::string trimmed(const std::string& text) {
    const char* space = " \t\r\v\f";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string actionNames() {
    std::vector<std::string> names;
    for (const BindingRow& row : bindingsTable())
        names.push_back(row.name);
    return bindingsList(names);
}

bool contains(const std::vector<BoundKey>& keys, const BoundKey& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// What the file says: the keys it gives each action, and the actions that keep their defaults.
struct FileBindings {
    BindingKeys given;
    std::array<bool, BINDING_ACTION__COUNT> spoilt{};
};

// The action that a key is given to by the file already, if any.
std::optional<size_t> givenTo(const FileBindings& file, const BoundKey& key) {
    for (size_t action = 0; action < file.given.size(); action++)
        if (contains(file.given[action], key))
            return action;
    return std::nullopt;
}

// Reads one line that is neither blank nor a comment; the problem with it, empty when fine.
std::string readBinding(const std::string& line, FileBindings& file) {
    size_t equals = line.find('=');
    if (line.size() > KEYS_LINE_MAX)
        return "the line is longer than " + std::to_string(KEYS_LINE_MAX) + " bytes";
    if (equals == std::string::npos)
        return "expected ACTION = KEY, found " + printableQuoted(line);
    std::string name = trimmed(line.substr(0, equals));
    std::string keyName = trimmed(line.substr(equals + 1));
    std::optional<BindingAction> action = bindingsActionNamed(name);
    if (!action)
        return "unknown action " + printableQuoted(name) + ": the actions are " + actionNames();
    file.spoilt[*action] = true;
    BoundKey key;
    if (keyName.empty())
        return printableQuoted(name) + " needs a key: its default keys stay";
    if (!bindingsParseKey(keyName, key))
        return "unknown key " + printableQuoted(keyName) + ": the default keys of " +
               printableQuoted(name) + " stay";
    std::optional<size_t> other = givenTo(file, key);
    if (other && *other != static_cast<size_t>(*action))
        return printableQuoted(keyName) + " is given to " +
               printableQuoted(bindingsTable()[*other].name) + " already: the default keys of " +
               printableQuoted(name) + " stay";
    file.spoilt[*action] = false;
    if (!other)
        file.given[*action].push_back(key);
    return "";
}

void removeKeysOf(std::vector<BoundKey>& keys, const std::vector<BoundKey>& taken) {
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&](const BoundKey& key) { return contains(taken, key); }),
               keys.end());
}

// The keys each action ends with: the file's where it gave some and no line of the action was
// bad, else the defaults the file gave no other action. An action left with no key keeps all its
// defaults, and they are no other action's; that may leave another with none, so it goes round.
BindingKeys resolve(const FileBindings& file, const std::string& shownName,
                    std::vector<std::string>& problems) {
    const BindingKeys defaults = bindingsDefaults();
    std::array<bool, BINDING_ACTION__COUNT> refused{};
    for (;;) {
        BindingKeys keys;
        auto fromFile = [&](size_t action) {
            return !file.given[action].empty() && !file.spoilt[action] && !refused[action];
        };
        for (size_t action = 0; action < keys.size(); action++)
            keys[action] = fromFile(action) ? file.given[action] : defaults[action];
        for (size_t action = 0; action < keys.size(); action++)
            for (size_t other = 0; other < keys.size(); other++)
                if (other != action &&
                    (refused[other] || (fromFile(other) && !fromFile(action) && !refused[action])))
                    removeKeysOf(keys[action], keys[other]);
        bool settled = true;
        for (size_t action = 0; action < keys.size(); action++) {
            if (!keys[action].empty())
                continue;
            refused[action] = true;
            settled = false;
            problems.push_back(shownName + ": the file leaves " +
                               printableQuoted(bindingsTable()[action].name) +
                               " with no key: it keeps its default keys");
        }
        if (settled)
            return keys;
    }
}
} // namespace

std::string keysfilePath(const char* configHome, const char* home) {
    return xdgfolderFile(configHome, home, ".config", "keys");
}

BindingKeys keysfileParse(std::istream& in, const std::string& name,
                          std::vector<std::string>& problems) {
    const std::string shownName = printableText(name);
    FileBindings file;
    long number = 0;
    for (std::string line; std::getline(in, line);) {
        number++;
        std::string text = trimmed(line);
        if (text.empty() || text[0] == '#')
            continue;
        std::string problem = readBinding(text, file);
        if (!problem.empty())
            problems.push_back(shownName + ":" + std::to_string(number) + ": " + problem);
    }
    if (in.bad())
        problems.push_back(shownName + ": cannot read the keys file: " + strerror(errno));
    return resolve(file, shownName, problems);
}

BindingKeys keysfileRead(const std::string& path, std::vector<std::string>& problems) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return bindingsDefaults();
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path, error)) {
        problems.push_back(printableText(path) + ": cannot read the keys file");
        return bindingsDefaults();
    }
    return keysfileParse(in, path, problems);
}

std::string keysfileText(const BindingKeys& keys) {
    std::string text = "# The keys of nightcone, one binding a line: ACTION = KEY\n";
    for (const BindingRow& row : bindingsTable())
        for (const BoundKey& key : keys[row.action])
            text += std::string(row.name) + " = " + bindingsKeyName(key) + "\n";
    return text;
}
