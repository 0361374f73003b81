#include "scenefixture.h"
#include "testsupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A library may end the process from inside a frame, as Xlib does when the display goes away.
// The engine is then freed by the process's own end, after the game scene's objects of file
// level, and must not free again what those already freed.
constexpr int EXIT_STATUS = 3;

// Held as the game's main holds its engine: at file level, made before the game scene's own
// objects of file level and so freed after them.
std::unique_ptr<Gameengine> engineOfTheRun;

class SceneExit : public SceneTest {};

TEST_F(SceneExit, ExitDuringAFrameEndsTheProcessCleanly) {
    EXPECT_EXIT(
        {
            engine.reset();
            engineOfTheRun = std::make_unique<Gameengine>(testScreen(), soundplayer.get());
            engineOfTheRun->CreateLevel(3);
            for (int frame = 0; frame < 100; frame++)
                engineOfTheRun->Update(GAME_KEY_NONE, -1, -1);
            exit(EXIT_STATUS);
        },
        ::testing::ExitedWithCode(EXIT_STATUS), "")
        << "a sanitizer's report ends with status 1, a double free with a signal";
}

} // namespace
