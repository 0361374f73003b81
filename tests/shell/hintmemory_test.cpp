/*
 * Writes hint progress to a real file and reads it back, then feeds the reader damaged, missing
 * and unreadable files, which must all give a fresh HintProgress.
 */
#include "shell/hintmemory.h"
#include "testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// What the hints taught, kept with --continue beside the night.
namespace {

TEST(Hintmemory, KeepsWhatWasLearntBesideTheNight) {
    std::string folder = makeTempDir() + "/nightcone";
    std::string path = hintmemoryPath(folder + "/night");
    EXPECT_EQ(path, folder + "/hints");
    HintProgress learnt;
    learnt.survivedANight = true;
    // The file holds these numbers in decimal: 0x45 is written as 69 and 0x15 as 21.
    learnt.stepsDone = 0x45;
    learnt.machinesMet = 0x15;
    std::string problem;
    ASSERT_TRUE(hintmemoryWrite(path, learnt, problem)) << problem;
    EXPECT_TRUE(hintmemoryRead(path) == learnt);
    EXPECT_EQ(readFile(path), "survived 1\nsteps 69\nmachines 21\nthree 0\nmouse 0\n");
}

// Anything but the file as written teaches nothing: the hints only show again.
TEST(Hintmemory, ForgetsAFileNotAsWritten) {
    // Missing lines, a flag above 1, a wrong word or a negative number lose the whole file,
    // including the lines that were right.
    const std::string damaged[] = {
        "",
        "survived 1\nsteps 3\n",
        "survived 2\nsteps 3\nmachines 1\nthree 0\nmouse 0\n",
        "night 1\nsteps 3\nmachines 1\nthree 0\nmouse 0\n",
        "survived 1\nsteps -3\nmachines 1\nthree 0\nmouse 0\n",
        std::string(4096, 'x'),
    };
    std::string path = makeTempDir() + "/hints";
    for (const std::string& text : damaged) {
        // The unnamed stream closes at the end of this statement, so the text is on file before
        // the read; opening it again drops the previous text.
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_TRUE(hintmemoryRead(path) == HintProgress()) << text.substr(0, 40);
    }
    EXPECT_TRUE(hintmemoryRead(path + ".missing") == HintProgress());
    EXPECT_TRUE(hintmemoryRead(makeTempDir()) == HintProgress()) << "a folder";
}

} // namespace
