#include "e2erun.h"
#include "testsupport.h"
#include "xsession.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A player whose sound system is broken still plays, with --no-sound; without it the game says
// the audio failed, as it always has, and names the option. OSS's /dev/dsp stands for a device
// that cannot open: neither SDL 1.2 finds one on a system without it.
namespace {

class NoSound : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gameAssetsBuilt());
        if (std::filesystem::exists("/dev/dsp"))
            GTEST_SKIP() << "this system has an OSS sound device";
        if (GetParam() && compatLibraryDir().empty())
            GTEST_SKIP() << "no sdl12-compat beside the classic SDL 1.2";
    }

    E2eResult play(const std::string& audioDriver, const std::vector<std::string>& extra) {
        E2eRun run = E2eRun::withGameAssets("0");
        run.environment.push_back("SDL_AUDIODRIVER=" + audioDriver);
        if (GetParam())
            run.environment.push_back("LD_LIBRARY_PATH=" + compatLibraryDir());
        std::vector<std::string> args = {"--clock", "1700000000", "--frames", "400"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run.runScript("1 key lctrl\n", args);
    }
};

TEST_P(NoSound, PlaysTheSameShiftSilentWithNoDevice) {
    E2eResult silent = play("dsp", {"--no-sound"});
    EXPECT_EQ(silent.exitStatus, 0) << silent.err;
    EXPECT_EQ(silent.err, "");
    E2eResult heard = play("dummy", {});
    ASSERT_EQ(heard.exitStatus, 0) << heard.err;
    EXPECT_EQ(silent.out, heard.out);
    EXPECT_EQ(countOf(silent.out, "********** GAME ENGINE: CREATE LEVEL - Done **********"), 1);
}

TEST_P(NoSound, WithoutItAFailedDeviceEndsTheGameAndNamesTheOption) {
    E2eResult result = play("dsp", {});
    EXPECT_EQ(result.exitStatus, 1);
    std::vector<std::string> lines = linesOf(result.err);
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_EQ(lines[0].rfind("Unable to initialize audio: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "nightcone: to play without sound, start the game with --no-sound");
}

INSTANTIATE_TEST_SUITE_P(BothSdls, NoSound, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Compat" : "Classic");
                         });

} // namespace
