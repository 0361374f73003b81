#pragma once

// The one name of the assets folder; every file the game opens is ASSETS_DIR "sub/file".
#define ASSETS_FOLDER "assets"
#define ASSETS_DIR "./" ASSETS_FOLDER "/"
