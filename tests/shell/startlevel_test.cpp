/*
 * Checks how startlevelRead turns the bytes of a file into a level number or std::nullopt. A
 * parameterised test writes each case to a fresh temporary file and compares the answer, and two
 * plain tests cover a path with no file and a path that is a directory. Leading white space, a
 * sign right before the digits and text after the number are accepted; a value below 0 or above
 * LAST_LEVEL is not.
 */
#include "rules/leveldata.h"
#include "shell/startlevel.h"
#include "testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A level of std::nullopt means that the content must be refused.
struct StartCase {
    const char* name;
    std::string content;
    std::optional<int> level;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it the parameter would show as raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartLevelFile : public ::testing::TestWithParam<StartCase> {};

// A player or tester may write anything into the file; only a level of the campaign is taken.
TEST_P(StartLevelFile, TakesOnlyALevelOfTheCampaign) {
    std::string path = makeTempDir() + "/start_level.txt";
    // The unnamed stream closes at the end of this statement, so the content is on disk before it
    // is read back. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << GetParam().content;
    EXPECT_EQ(startlevelRead(path), GetParam().level);
}

// BeyondInt is 2^32 + 2, which cut to 32 bits would pass for level 2. Binary gives its length, 5,
// because the zero byte would otherwise end the string, and its literal is split so that the 3
// does not join the octal escape before it.
INSTANTIATE_TEST_SUITE_P(
    Contents, StartLevelFile,
    ::testing::Values(
        StartCase{"Empty", "", std::nullopt}, StartCase{"WhiteSpaceOnly", " \n\t \n", std::nullopt},
        StartCase{"Seven", "7", 7}, StartCase{"LeadingWhiteSpace", " \n\t 5\n", 5},
        StartCase{"TextAfterTheNumber", "7abc", 7}, StartCase{"NegativeZero", "-0", 0},
        StartCase{"PlusSign", "+3", 3},
        StartCase{"LastLevel", std::to_string(LAST_LEVEL), LAST_LEVEL},
        StartCase{"PastTheLastLevel", std::to_string(LAST_LEVEL + 1), std::nullopt},
        StartCase{"LeadingZeros", "00019", 19}, StartCase{"Negative", "-3", std::nullopt},
        StartCase{"SignAlone", "-", std::nullopt}, StartCase{"SignThenSpace", "+ 3", std::nullopt},
        StartCase{"Text", "abc", std::nullopt},
        StartCase{"FortyDigits", std::string(40, '9'), std::nullopt},
        StartCase{"BeyondInt", "4294967298", std::nullopt},
        StartCase{"Binary",
                  std::string("\x01\x80\xff\0"
                              "3",
                              5),
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartLevel, MissingFileGivesNothing) {
    EXPECT_EQ(startlevelRead(makeTempDir() + "/start_level.txt"), std::nullopt);
}

TEST(StartLevel, DirectoryGivesNothing) {
    std::string path = makeTempDir() + "/start_level.txt";
    std::filesystem::create_directory(path);
    EXPECT_EQ(startlevelRead(path), std::nullopt);
}

} // namespace
