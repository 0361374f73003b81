// Writes the campaign's facts that the web page needs before the game has loaded (how many nights
// there are, which tune each plays, the volume the game starts at) as a script for the page, so
// that the page never holds a copy of its own. Run by the web build (cmake/modules/web.cmake).

#include "platform/soundplayer.h"
#include "rules/leveldata.h"

#include <cstdio>
#include <string>

namespace {

static_assert(WORLDS == MUSIC_TITLE, "each world has its tune in the slots before the title's");

std::string tuneFile(int slot) {
    return std::string("'") + MUSIC_NAMES[slot] + MUSIC_EXTENSION + "'";
}
} // namespace

int main() {
    std::string nightTunes;
    for (int world = 0; world < WORLDS; world++)
        nightTunes += (world ? ", " : "") + tuneFile(MUSIC_WORLD_0 + world);
    std::printf("// Written by the build from the game's own tables: the campaign as the page "
                "needs it.\n"
                "var gameCampaign = {\n"
                "  nights: %d,\n"
                "  nightsPerTune: %d,\n"
                "  nightTunes: [%s],\n"
                "  titleTune: %s,\n"
                "  failedTune: %s,\n"
                "  startVolume: %d,\n"
                "};\n",
                LEVEL_COUNT, LEVELS_PER_WORLD, nightTunes.c_str(), tuneFile(MUSIC_TITLE).c_str(),
                tuneFile(MUSIC_FAILED).c_str(), SOUND_VOLUME_START);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
