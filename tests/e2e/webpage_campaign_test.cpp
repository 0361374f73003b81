#include "platform/soundplayer.h"
#include "rules/leveldata.h"
#include "testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

// The web page learns the campaign from the game (the build writes campaign.js from the game's
// tables, and the game tells the page each night it starts): none of the page's own sources may
// type the nights, the nights of a tune, the tunes' files, the starting volume or the game's
// trace lines again, or the page drifts from the game the day one of them changes.
namespace {

namespace fs = std::filesystem;

struct PageLine {
    std::string where; // file:line
    std::string text;
    std::string before; // the line before it in the file
};

// The page's own sources: its scripts and its HTML, not its tests and not its packages.
std::vector<PageLine> pageLines() {
    std::vector<PageLine> lines;
    for (const auto& entry : fs::directory_iterator(fs::path(NIGHTCONE_SOURCE_DIR) / "web")) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".js" && path.extension() != ".html"))
            continue;
        int number = 0;
        std::string before;
        for (const std::string& text : linesOf(readFile(path.string()))) {
            lines.push_back(
                {path.filename().string() + ":" + std::to_string(++number), text, before});
            before = text;
        }
    }
    return lines;
}

// A campaign number, and the words that make a number mean it: the number stands alone on the
// line (not part of a name, a decimal, a colour or a size such as 20px), and a word of its
// context is on the line, or on the line before when the statement goes on from there.
struct CampaignNumber {
    std::string fact;
    std::regex alone;
    std::regex context;

    CampaignNumber(const char* fact, int value, const char* context)
        : fact(std::string(fact) + ", " + std::to_string(value)),
          alone("(^|[^A-Za-z0-9_.#])" + std::to_string(value) + "($|[^A-Za-z0-9_.%])"),
          context(context, std::regex::icase) {}

    bool typedIn(const std::string& line, const std::string& before) const {
        static const std::regex goesOn(R"(^\s*[^/\s].*[-+*(,=?:&|]\s*$)");
        return std::regex_search(line, alone) &&
               (std::regex_search(line, context) ||
                (std::regex_search(before, goesOn) && std::regex_search(before, context)));
    }
};

const std::vector<CampaignNumber>& campaignNumbers() {
    static const std::vector<CampaignNumber> numbers = {
        {"the nights", LEVEL_COUNT, "night|level"},
        {"the last night counted from 0", LAST_LEVEL, "night|level"},
        {"the nights of a tune", LEVELS_PER_WORLD, "night|level|tune|world"},
        {"the night tunes", WORLDS, "tune|world"},
        {"the starting volume", SOUND_VOLUME_START, "volume"},
    };
    return numbers;
}

// What of the campaign the line types again, empty when nothing.
std::string campaignFactIn(const std::string& line, const std::string& before = "") {
    for (int slot = 0; slot < MUSIC__COUNT; slot++)
        if (line.find(MUSIC_NAMES[slot]) != std::string::npos)
            return std::string("the tune file ") + MUSIC_NAMES[slot];
    for (const CampaignNumber& number : campaignNumbers())
        if (number.typedIn(line, before))
            return number.fact;
    if (line.find("GAME ENGINE:") != std::string::npos)
        return "a trace line of the game's";
    return "";
}

// The ways the page once typed the campaign, and lines that only look like it.
TEST(WebPageCampaign, TheCheckKnowsACopyFromALookAlike) {
    const std::string nights = std::to_string(LEVEL_COUNT);
    const std::string tune = std::string("'") + MUSIC_NAMES[MUSIC_WORLD_2] + MUSIC_EXTENSION + "'";
    for (const std::string& copy : std::vector<std::string>{
             "  var NIGHTS = " + nights + ";",
             "  notice.textContent = 'is not a night from 1 to " + nights + ", so the ' +",
             "  var NIGHTS_PER_TUNE = " + std::to_string(LEVELS_PER_WORLD) + ";",
             "  var START_VOLUME = " + std::to_string(SOUND_VOLUME_START) + ";",
             "  if (level === " + std::to_string(LAST_LEVEL) + ") lastNight();",
             "  var TUNES = [" + tune + "];",
             "  var NIGHT_STARTED = 'GAME ENGINE: CREATE LEVEL - Done';"})
        EXPECT_NE(campaignFactIn(copy), "") << copy;
    EXPECT_NE(campaignFactIn("      " + nights + " + ', so the page ignores it.';",
                             "  notice.textContent = 'is not a night from 1 to ' +"),
              "")
        << "a text that goes on from the line before";
    EXPECT_EQ(campaignFactIn("  var FIELDS = " + std::to_string(LEVELS_PER_WORLD) + ";",
                             "  // Survived a night, the steps done, the mouse told."),
              "")
        << "a comment above says nothing of the number";
    for (const std::string& lookAlike : std::vector<std::string>{
             "  var NIGHTS = gameCampaign.nights;", "  #night { width: " + nights + "px; }",
             "  var LONGEST_NAME = " + std::to_string(SOUND_VOLUME_START) + ";",
             "    {button: " + std::to_string(LEVELS_PER_WORLD) + ", key: 'volume-up'},",
             "  <button id=\"fresh\">Start from night 1</button>"})
        EXPECT_EQ(campaignFactIn(lookAlike), "") << lookAlike;
}

TEST(WebPageCampaign, ThePageTypesNoneOfTheCampaign) {
    std::vector<PageLine> lines = pageLines();
    ASSERT_GT(lines.size(), 100u) << "the page's sources are in " NIGHTCONE_SOURCE_DIR "/web";
    for (const PageLine& line : lines) {
        std::string fact = campaignFactIn(line.text, line.before);
        EXPECT_EQ(fact, "") << line.where << " types " << fact
                            << " again; the page takes it from gameCampaign or the game: "
                            << line.text;
    }
}

} // namespace
