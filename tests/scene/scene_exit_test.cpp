#include "platform/soundplayer.h"
#include "scene/gamescene.h"
#include "standins.h"
#include "testsupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A library may end the process from inside a frame, as Xlib does when the display goes away.
// The engine is then freed by the process's own end, after the game scene's objects of file
// level, and finds its scene whole: the shell's last words to it (the level cleared) and its own
// end touch nothing freed before.
constexpr int EXIT_STATUS = 3;

// Clears the level as the shell's end does, then frees the engine.
struct EndOfTheRun {
    void operator()(Gameengine* engine) const {
        engine->ClearLevel();
        delete engine;
    }
};

// Held as the game's main holds them: at file level, made before the game scene's own objects
// of file level and so freed after them, the sound player after the engine that plays through it.
std::unique_ptr<Soundplayer> soundplayerOfTheRun;
std::unique_ptr<Gameengine, EndOfTheRun> engineOfTheRun;

// Silent, so that no sound thread is left behind in the child the death test forks: the leak
// check at its exit would find that thread not running there.
class SceneExit : public StandAssetsTest {};

TEST_F(SceneExit, ExitDuringAFrameEndsTheProcessCleanly) {
    EXPECT_EXIT(
        {
            soundplayerOfTheRun = std::make_unique<Soundplayer>(SOUND_OUTPUT_SILENT);
            engineOfTheRun.reset(new Gameengine(testScreen(), soundplayerOfTheRun.get()));
            engineOfTheRun->CreateLevel(3);
            for (int frame = 0; frame < 100; frame++)
                engineOfTheRun->Update(GAME_KEY_NONE, -1, -1);
            exit(EXIT_STATUS);
        },
        ::testing::ExitedWithCode(EXIT_STATUS), "")
        << "a sanitizer's report ends with a status of its own, a double free with a signal";
}

} // namespace
