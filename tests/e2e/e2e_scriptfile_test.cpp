#include "e2erun.h"
#include "testsupport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

// A script comes from a file the tester or a stranger gives: whatever it holds, the game reads
// it a line at a time, refuses what it cannot replay before it starts, and never mistakes a
// failed read for the end of the script.
namespace {

// Writes lines of the script until the file has at least bytes.
std::string writeLongScript(const std::string& line, size_t bytes) {
    std::string path = makeTempDir() + "/long.txt";
    std::ofstream out(path);
    std::string block;
    while (block.size() < (1u << 20))
        block += line;
    for (size_t written = 0; written < bytes; written += block.size())
        out << block;
    return path;
}

TEST(ScriptFile, WhatCannotBeReplayedStopsTheGameNamingTheFileAndLine) {
    E2eRun game = E2eRun::withTestAssets();
    std::string longLine = game.writeScript("1 key down\n# " + std::string(10 << 20, 'x') + "\n");
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"/dev/zero", "nightcone: /dev/zero:1: the line is longer than 4096 bytes\n"},
        {longLine, "nightcone: " + longLine + ":2: the line is longer than 4096 bytes\n"},
        // Reading its own memory from address 0 fails every time.
        {"/proc/self/mem",
         "nightcone: /proc/self/mem:1: cannot read the script file: Input/output error\n"},
    };
    for (const Case& c : cases) {
        E2eResult result = game.run({"--fast", "--frames", "5", "--script", c.script});
        EXPECT_EQ(result.exitStatus, 2) << result.err;
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(result.out, "") << "the game started";
    }
}

// A long script costs the game no more memory than a short one: it is read as its frames come.
TEST(ScriptFile, ALongScriptTakesNoMoreMemoryThanAShortOne) {
    E2eRun game = E2eRun::withTestAssets();
    // Under AddressSanitizer freed memory is held back to catch its use (the quarantine): the
    // sanitizer's memory, which grows with every line read, not the game's.
    const char* asan = getenv("ASAN_OPTIONS");
    game.environment = {"ASAN_OPTIONS=" + std::string(asan ? asan : "") + (asan ? ":" : "") +
                        "quarantine_size_mb=0"};
    std::string shortScript = game.writeScript("100000 key tab\n");
    std::string longScript = writeLongScript("100000 key tab\n", 16 << 20);
    E2eResult floor = game.run({"--fast", "--frames", "5", "--script", shortScript});
    E2eResult result = game.run({"--fast", "--frames", "5", "--script", longScript});
    ASSERT_EQ(floor.exitStatus, 0) << floor.err;
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, floor.out);
    EXPECT_LT(result.maxResidentKilobytes, floor.maxResidentKilobytes * 5 / 4)
        << "a 16 MB script took " << result.maxResidentKilobytes << " kB, a line of one "
        << floor.maxResidentKilobytes << " kB";
}

} // namespace
