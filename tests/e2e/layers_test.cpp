// The game's folders are its layers: a file includes only its own folder and the folders below,
// the rules of the stand stay clear of the platform (and so of SDL), and no two modules include
// each other, however far round.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path SOURCE_DIR = fs::path(NIGHTCONE_SOURCE_DIR) / "src";

// Bottom up; main.cpp, at the top of src/, sits above them all.
const std::vector<std::string> LAYERS = {"base",  "platform", "rules", "stand",
                                         "scene", "shell",    ""};

int layerOf(const std::string& folder) {
    for (size_t i = 0; i < LAYERS.size(); i++)
        if (LAYERS[i] == folder)
            return static_cast<int>(i);
    return -1;
}

// What a folder may include besides itself.
bool mayInclude(const std::string& from, const std::string& to) {
    if (from == "rules" || from == "base")
        return to == "base" || (to == "rules" && from == "rules");
    return layerOf(to) <= layerOf(from);
}

// A module is a file without its extension: "stand/player" for player.h and player.cpp.
using Graph = std::map<std::string, std::set<std::string>>;

std::string moduleOf(const fs::path& relative) {
    return relative.parent_path().empty() ? relative.stem().string()
                                          : (relative.parent_path() / relative.stem()).string();
}

// The C++ sources under a folder, at any depth.
std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            sources.push_back(entry.path());
    }
    return sources;
}

// What a file includes in quotes, as written.
std::vector<fs::path> includesOf(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<fs::path> targets;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include))
            targets.emplace_back(match[1].str());
    return targets;
}

// Reads every source under src/: the includes written from src/, as module edges, and the
// includes that run against the layers.
Graph readIncludes(std::vector<std::string>& wrongWay) {
    Graph graph;
    for (const fs::path& file : sourcesUnder(SOURCE_DIR)) {
        const fs::path relative = fs::relative(file, SOURCE_DIR);
        const std::string folder = relative.parent_path().string();
        const std::string module = moduleOf(relative);
        graph[module];
        for (const fs::path& target : includesOf(file)) {
            if (!fs::exists(SOURCE_DIR / target)) {
                wrongWay.push_back(relative.string() + " includes " + target.string() +
                                   ", not a path from src/");
                continue;
            }
            const std::string toFolder = target.parent_path().string();
            if (layerOf(folder) < 0 || (toFolder != folder && !mayInclude(folder, toFolder)))
                wrongWay.push_back(relative.string() + " includes " + target.string());
            if (moduleOf(target) != module)
                graph[module].insert(moduleOf(target));
        }
    }
    return graph;
}

// The test kit, which the benchmarks, the fuzzers and the asset review link as well as the
// tests, stands on the scene: it may include the game up to the scene, never the shell or
// main.cpp, so a tool that plays the stand need not bring the program's shell along.
std::vector<std::string> kitIncludesAboveTheScene(const fs::path& kitDir) {
    std::vector<std::string> above;
    for (const fs::path& file : sourcesUnder(kitDir))
        for (const fs::path& target : includesOf(file)) {
            const bool fromTheGame = fs::exists(SOURCE_DIR / target);
            if (fromTheGame && !mayInclude("scene", target.parent_path().string()))
                above.push_back(fs::relative(file, kitDir).string() + " includes " +
                                target.string());
        }
    return above;
}

// The first circle found, as the modules round it; empty when there is none.
std::vector<std::string> findCircle(const Graph& graph) {
    enum Mark { NEW, OPEN, DONE };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> circle;
    std::function<bool(const std::string&)> visit = [&](const std::string& module) {
        marks[module] = OPEN;
        path.push_back(module);
        for (const std::string& next : graph.at(module)) {
            if (marks[next] == OPEN) {
                circle.assign(std::find(path.begin(), path.end(), next), path.end());
                circle.push_back(next);
                return true;
            }
            if (marks[next] == NEW && visit(next))
                return true;
        }
        marks[module] = DONE;
        path.pop_back();
        return false;
    };
    for (const auto& [module, edges] : graph)
        if (marks[module] == NEW && visit(module))
            break;
    return circle;
}

TEST(Layers, EveryIncludeRunsDownward) {
    std::vector<std::string> wrongWay;
    readIncludes(wrongWay);
    EXPECT_TRUE(wrongWay.empty()) << ::testing::PrintToString(wrongWay);
}

TEST(Layers, NoModulesIncludeEachOtherRoundACircle) {
    std::vector<std::string> wrongWay;
    std::vector<std::string> circle = findCircle(readIncludes(wrongWay));
    EXPECT_TRUE(circle.empty()) << ::testing::PrintToString(circle);
}

TEST(Layers, TheTestKitIncludesNothingOfTheShellOrMain) {
    EXPECT_EQ(kitIncludesAboveTheScene(fs::path(NIGHTCONE_SOURCE_DIR) / "tests" / "kit"),
              std::vector<std::string>{});
}

// The checks themselves: an include up a layer, the rules reaching for the platform, and a
// circle are each caught.
TEST(Layers, TheRulesCatchWhatTheyAreFor) {
    EXPECT_FALSE(mayInclude("stand", "scene"));
    EXPECT_FALSE(mayInclude("rules", "platform"));
    EXPECT_FALSE(mayInclude("base", "rules"));
    EXPECT_TRUE(mayInclude("rules", "base"));
    EXPECT_TRUE(mayInclude("", "shell"));
    EXPECT_TRUE(mayInclude("stand", "platform"));
    Graph graph = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    EXPECT_EQ(findCircle(graph), (std::vector<std::string>{"a", "b", "c", "a"}));
    graph["c"].clear();
    EXPECT_TRUE(findCircle(graph).empty());
}

// A kit that reached for the shell or main.cpp would be caught.
TEST(Layers, TheKitCheckCatchesTheShellAndMain) {
    const fs::path kit = fs::temp_directory_path() / ("kit-check-" + std::to_string(getpid()));
    fs::create_directories(kit);
    std::ofstream(kit / "player.h") << "#include \"scene/scene.h\"\n#include \"gtest/gtest.h\"\n";
    std::ofstream(kit / "driver.cpp") << "#include \"shell/shell.h\"\n  # include \"main.cpp\"\n";
    std::vector<std::string> above = kitIncludesAboveTheScene(kit);
    fs::remove_all(kit);
    std::sort(above.begin(), above.end());
    EXPECT_EQ(above, (std::vector<std::string>{"driver.cpp includes main.cpp",
                                               "driver.cpp includes shell/shell.h"}));
}

} // namespace
