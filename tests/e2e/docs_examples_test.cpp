/*
 * Gathers the script examples from the Markdown files directly in docs/ and plays each for 60
 * frames, expecting exit status 0 and an empty standard error. docScripts cuts a file into
 * indented blocks and keeps those that isEvent and isComment accept line by line. The test then
 * runs them one after another through a single E2eRun.
 */
#include "e2erun.h"
#include "testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

// A script shown in the docs is one a reader will copy: every one of them must play. A script
// example is an indented block whose lines are all events ("FRAME EVENT ...") or comments.
namespace {

namespace fs = std::filesystem;

struct DocScript {
    std::string where; // file:line of the block's first line
    std::string text;
};

bool isEvent(const std::string& line) {
    static const std::regex EVENT(R"(^[0-9]+ [a-z].*)");
    return std::regex_match(line, EVENT);
}

// A line of spaces alone is no comment, so one inside an indented block rules out the whole block.
bool isComment(const std::string& line) {
    size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line[first] == '#';
}

std::vector<DocScript> docScripts() {
    std::vector<DocScript> scripts;
    for (const auto& entry : fs::directory_iterator(fs::path(NIGHTCONE_SOURCE_DIR) / "docs")) {
        if (entry.path().extension() != ".md")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        DocScript block;
        bool allScript = true, hasEvent = false;
        auto endBlock = [&] {
            // hasEvent keeps out blocks of # lines alone, and the empty block that each further
            // unindented line closes.
            if (allScript && hasEvent)
                scripts.push_back(block);
            block = {};
            allScript = true;
            hasEvent = false;
        };
        for (int number = 1; std::getline(in, line); ++number) {
            // An empty line ends the block too, so a script split by one counts as two.
            if (line.rfind("    ", 0) != 0) {
                endBlock();
                continue;
            }
            if (block.text.empty())
                block.where = entry.path().filename().string() + ":" + std::to_string(number);
            std::string code = line.substr(4);
            allScript = allScript && (isEvent(code) || isComment(code));
            hasEvent = hasEvent || isEvent(code);
            block.text += code + "\n";
        }
        // A block that reaches the end of the file has no later line to close it.
        endBlock();
    }
    return scripts;
}

TEST(DocsExamples, EveryScriptShownInTheDocsPlays) {
    ASSERT_TRUE(gameAssetsBuilt());
    std::vector<DocScript> scripts = docScripts();
    ASSERT_FALSE(scripts.empty()) << "no script example found in docs/";
    E2eRun run = E2eRun::withGameAssets("0");
    for (const DocScript& script : scripts) {
        E2eResult result = run.runScript(script.text, {"--frames", "60"});
        EXPECT_EQ(result.exitStatus, 0) << script.where << "\n" << script.text << result.err;
        EXPECT_EQ(result.err, "") << script.where;
    }
}

} // namespace
