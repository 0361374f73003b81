// The game's entry in the software centres (its AppStream metadata) against what it describes:
// its newest release is the newest entry of debian/changelog, it launches the menu entry the
// install writes, its screenshots are the pictures in docs/, and appstreamcli passes it.

#include "testsupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string SOURCE_DIR = NIGHTCONE_SOURCE_DIR;
const std::string METAINFO = SOURCE_DIR + "/packaging/org.example.nightcone.metainfo.xml";

// The first match of the pattern's group in the text; empty when there is none.
std::string firstMatch(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
}

// A changelog trailer's date ("Tue, 15 Dec 2026 12:00:00 +0000") as AppStream writes it.
std::string isoDateOf(const std::string& trailerDate) {
    static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::smatch match;
    if (!std::regex_search(trailerDate, match, std::regex(R"re((\d{1,2}) (\w{3}) (\d{4}))re")))
        return "";
    for (int month = 0; month < 12; month++) {
        if (match[2].str() == MONTHS[month]) {
            char date[16];
            snprintf(date, sizeof date, "%s-%02d-%02d", match[3].str().c_str(), month + 1,
                     std::stoi(match[1].str()));
            return date;
        }
    }
    return "";
}

TEST(Metainfo, ItsNewestReleaseIsTheNewestEntryOfTheChangelog) {
    std::string changelog = readFile(SOURCE_DIR + "/debian/changelog");
    std::string metainfo = readFile(METAINFO);
    std::string version = firstMatch(changelog, R"re(^nightcone \(([^)]+)\))re");
    std::string date = isoDateOf(firstMatch(changelog, R"re(\n -- [^\n]*>  ([^\n]+))re"));
    ASSERT_FALSE(version.empty());
    ASSERT_FALSE(date.empty());
    EXPECT_EQ(firstMatch(metainfo, R"re(<release version="([^"]+)")re"), version);
    EXPECT_EQ(firstMatch(metainfo, R"re(<release [^>]*date="([^"]+)")re"), date);
}

TEST(Metainfo, ItLaunchesTheMenuEntryAndShowsThePicturesOfDocs) {
    std::string metainfo = readFile(METAINFO);
    EXPECT_EQ(firstMatch(metainfo, R"re(<launchable type="desktop-id">([^<]+)<)re") + ".in",
              fs::path(SOURCE_DIR + "/packaging/nightcone.desktop.in").filename().string());
    std::regex image(R"re(<image>[^<]*/([^/<]+)</image>)re");
    int images = 0;
    for (std::sregex_iterator it(metainfo.begin(), metainfo.end(), image), end; it != end; ++it) {
        EXPECT_TRUE(fs::exists(SOURCE_DIR + "/docs/" + (*it)[1].str())) << (*it)[1].str();
        images++;
    }
    EXPECT_EQ(images, 2);
}

TEST(Metainfo, AppstreamcliFindsNothingToSay) {
    if (!commandExists("appstreamcli"))
        GTEST_SKIP() << "appstreamcli is not installed (Debian: appstream)re";
    std::string report = makeTempDir() + "/report.txt";
    int status = std::system(
        ("appstreamcli validate --pedantic --no-net \"" + METAINFO + "\" >\"" + report + "\" 2>&1")
            .c_str());
    EXPECT_EQ(status, 0) << readFile(report);
    EXPECT_EQ(readFile(report).find("P:"), std::string::npos) << readFile(report);
}

} // namespace
