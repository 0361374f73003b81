// Golden replays: recorded plays checked in under tests/e2e/golden/, each with the pinned clock,
// the frames it runs, the trace it must print (its SHA-256 and the lines themselves) and the money
// the level shows at its end. The real binary replays each, and the rules replay it in this
// process for the money, so a change to the rules or the trace fails here even when the binary
// and the in-process play change together. NIGHTCONE_UPDATE_GOLDENS=1 (scripts/update-goldens)
// writes them anew instead, recording the play of a case that has no script yet.

#include "autoplayer.h"
#include "base/wallclock.h"
#include "e2erun.h"
#include "rules/score.h"
#include "scene/hints.h"
#include "scenefixture.h"
#include "shell/inputscript.h"
#include "shell/popup.h"
#include "shell/shell.h"
#include "testsupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string GOLDEN_DIR = std::string(NIGHTCONE_SOURCE_DIR) + "/tests/e2e/golden/";
constexpr long FRAMES_AFTER_THE_END = 3; // the popup or the last picture stays a few frames
constexpr long RECORDING_CAP = 40000;

// How a case's play is recorded: the level the start level file names, who plays it, when the
// recording ends, and which picture folder the binary goes without.
struct GoldenCase {
    const char* name;
    int level;
    bool autoplay;       // the automatic player plays; else nobody does
    ShellChange endsOn;  // the recording stops a few frames after this; NONE: at the cap
    long pauseAt;        // when set, the game is paused from here and restarted from the menu
    long frameCap;       // the recording stops here at the latest
    const char* missing; // an asset folder the binary runs without, or null
};

const GoldenCase CASES[] = {
    {"level0_won", 0, true, SHELL_CHANGE_LEVEL_COMPLETE, 0, RECORDING_CAP, nullptr},
    {"level19_won", 19, true, SHELL_CHANGE_GAME_COMPLETE, 0, RECORDING_CAP, nullptr},
    {"level0_lost", 0, false, SHELL_CHANGE_LEVEL_FAILED, 0, RECORDING_CAP, nullptr},
    {"level3_paused_and_restarted", 3, true, SHELL_CHANGE_NONE, 400, 900, nullptr},
    {"level0_without_pictures", 0, true, SHELL_CHANGE_NONE, 0, 1200, "osd"},
};

bool updating() {
    const char* update = getenv("NIGHTCONE_UPDATE_GOLDENS");
    return update && std::string(update) == "1";
}

// What a case must give: its frames, its money and the digest of its trace.
struct Expected {
    long frames = 0;
    int money = 0;
    std::string sha256;
};

Expected readExpected(const std::string& path) {
    Expected expected;
    std::istringstream in(readFile(path));
    std::string key;
    while (in >> key) {
        if (key == "frames")
            in >> expected.frames;
        else if (key == "money")
            in >> expected.money;
        else if (key == "sha256")
            in >> expected.sha256;
    }
    return expected;
}

std::string sha256Of(const std::string& text) {
    std::string path = makeTempDir() + "/trace";
    std::ofstream(path, std::ios::binary) << text;
    std::string digest;
    if (FILE* pipe = popen(("sha256sum '" + path + "'").c_str(), "r")) {
        char hex[65] = {};
        if (fscanf(pipe, "%64s", hex) == 1)
            digest = hex;
        pclose(pipe);
    }
    return digest;
}

// The golden trace is kept compressed: a won last level prints most of a megabyte.
std::string readTrace(const std::string& path) {
    std::string trace;
    if (FILE* pipe = popen(("gzip -dc '" + path + "'").c_str(), "r")) {
        char buffer[65536];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            trace.append(buffer, got);
        pclose(pipe);
    }
    return trace;
}

void writeTrace(const std::string& path, const std::string& trace) {
    // No name and no time in the header, so the same trace gives the same file.
    if (FILE* pipe = popen(("gzip -9n > '" + path + "'").c_str(), "w")) {
        fwrite(trace.data(), 1, trace.size(), pipe);
        pclose(pipe);
    }
}

// The first line where the binary's trace leaves the golden one, for a readable failure.
std::string firstDifference(const std::string& golden, const std::string& trace) {
    std::vector<std::string> a = linesOf(golden), b = linesOf(trace);
    for (size_t i = 0; i < std::max(a.size(), b.size()); i++) {
        std::string want = i < a.size() ? a[i] : "(end)", got = i < b.size() ? b[i] : "(end)";
        if (want != got)
            return "line " + std::to_string(i + 1) + ": golden '" + want + "', now '" + got + "'";
    }
    return "";
}

class Golden : public SceneTest, public ::testing::WithParamInterface<GoldenCase> {
  protected:
    std::string dir() const { return GOLDEN_DIR + GetParam().name + "/"; }

    // Plays frames 0 to frames - 1 through the game's shell in this process, as the binary
    // would, each frame's input script lines coming from eventsOf; returns the level's money
    // at the end. endsAt, when given, is set to the frame whose run gave the case's end.
    int playInProcess(long frames, const std::function<std::string(long, Shell&)>& eventsOf,
                      long* endsAt = nullptr) {
        std::string startLevelFile = makeTempDir() + "/start_level.txt";
        std::ofstream(startLevelFile) << GetParam().level << "\n";
        Popup popup(testScreen(), 0, 0);
        Shell shell(testScreen(), ShellPictures(), *engine, popup, *soundplayer, startLevelFile);
        // Shown as the player sees them, and the play still the recorded one.
        Hints hints;
        shell.UseHints(&hints);
        for (long frame = 0; frame < frames && !shell.QuitRequested(); frame++) {
            wallclockSetFrame(frame);
            std::istringstream in(eventsOf(frame, shell));
            std::vector<ScriptEvent> events;
            std::string error;
            EXPECT_TRUE(inputscriptParse(in, "golden", events, error)) << error;
            shell.StartFrame();
            for (const ScriptEvent& scripted : events)
                shell.HandleEvent(scripted.event);
            ShellChange change = shell.RunFrame();
            if (endsAt && *endsAt < 0 && GetParam().endsOn != SHELL_CHANGE_NONE &&
                change == GetParam().endsOn) {
                *endsAt = frame;
                frames = frame + 1 + FRAMES_AFTER_THE_END;
            }
        }
        return scoreGetLevelScore();
    }

    // The checked-in script as lines by frame.
    std::map<long, std::string> scriptByFrame() {
        std::map<long, std::string> lines;
        std::istringstream in(readFile(dir() + "script.txt"));
        for (std::string line; std::getline(in, line);)
            lines[atol(line.c_str())] += line + "\n";
        return lines;
    }

    // A fresh play of the case: the game started on the intro's first frame, then the
    // automatic player or nobody; a pause and the restart when the case asks for one.
    long record() {
        std::string script;
        std::unique_ptr<Autoplayer> autoplayer;
        long endsAt = -1;
        long pausedAt = -1;
        auto eventsOf = [&](long frame, Shell& shell) {
            std::string lines;
            bool pauseDue = GetParam().pauseAt && pausedAt < 0 && frame >= GetParam().pauseAt &&
                            shell.GetScreen() == SCREEN_GAME && !engine->GetScene().selectorActive;
            if (frame == 1 || (pausedAt >= 0 && frame == pausedAt + 4)) {
                lines = std::to_string(frame) + " key lctrl\n";
                autoplayer = GetParam().autoplay
                                 ? std::make_unique<Autoplayer>(*engine, Autoplayer::STYLE_CLICKS)
                                 : nullptr;
            } else if (pauseDue) {
                pausedAt = frame;
                lines = std::to_string(frame) + " key escape\n";
            } else if (pausedAt >= 0 && frame == pausedAt + 2) {
                lines = std::to_string(frame) + " key down\n";
            } else if (autoplayer && shell.GetScreen() == SCREEN_GAME) {
                autoplayer->clockFrame = frame;
                autoplayer->transcript = &lines;
                autoplayer->decideFrame();
            }
            script += lines;
            return lines;
        };
        playInProcess(GetParam().frameCap, eventsOf, &endsAt);
        EXPECT_TRUE(GetParam().endsOn == SHELL_CHANGE_NONE || endsAt >= 0)
            << "the recorded play never reached its end";
        std::ofstream(dir() + "script.txt") << script;
        return endsAt >= 0 ? endsAt + 1 + FRAMES_AFTER_THE_END : GetParam().frameCap;
    }

    E2eResult runBinary(long frames, std::vector<std::string> more = {}) {
        E2eRun game = E2eRun::withGameAssets(std::to_string(GetParam().level) + "\n");
        if (GetParam().missing)
            fs::remove(game.path("assets/") + GetParam().missing);
        std::vector<std::string> args = {"--fast",
                                         "--clock",
                                         std::to_string(PINNED_CLOCK),
                                         "--script",
                                         dir() + "script.txt",
                                         "--frames",
                                         std::to_string(frames)};
        args.insert(args.end(), more.begin(), more.end());
        return game.run(args);
    }

    int replayedMoney(long frames) {
        std::map<long, std::string> lines = scriptByFrame();
        return playInProcess(frames, [&](long frame, Shell&) { return lines[frame]; });
    }
};

TEST_P(Golden, TheBinaryAndTheRulesGiveTheRecordedPlay) {
    ASSERT_TRUE(gameAssetsBuilt());
    if (updating()) {
        fs::create_directories(dir());
        long frames = fs::exists(dir() + "script.txt") ? readExpected(dir() + "expected.txt").frames
                                                       : record();
        E2eResult result = runBinary(frames);
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        writeTrace(dir() + "trace.txt.gz", result.out);
        std::ofstream(dir() + "expected.txt")
            << "frames " << frames << "\nmoney " << replayedMoney(frames) << "\nsha256 "
            << sha256Of(result.out) << "\n";
        return;
    }
    Expected expected = readExpected(dir() + "expected.txt");
    ASSERT_GT(expected.frames, 0) << dir() << "expected.txt";
    E2eResult result = runBinary(expected.frames);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(sha256Of(result.out), expected.sha256)
        << firstDifference(readTrace(dir() + "trace.txt.gz"), result.out);
    EXPECT_EQ(replayedMoney(expected.frames), expected.money);
}

// The hints only draw over the stand: without them the play prints the same trace, line for line.
TEST_P(Golden, GivesTheSameTraceWithoutHints) {
    ASSERT_TRUE(gameAssetsBuilt());
    Expected expected = readExpected(dir() + "expected.txt");
    ASSERT_GT(expected.frames, 0) << dir() << "expected.txt";
    E2eResult result = runBinary(expected.frames, {"--no-hints"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(sha256Of(result.out), expected.sha256)
        << firstDifference(readTrace(dir() + "trace.txt.gz"), result.out);
}

INSTANTIATE_TEST_SUITE_P(Plays, Golden, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
