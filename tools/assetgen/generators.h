#pragma once

#include <string>

// Each writes its share of the game's assets under assetsDir (the folder that
// becomes build/assets); false, with a message on standard error, on failure.
bool writeImages(const std::string& assetsDir);
// The desktop icon at 32, 64 and 128 pixels, under icon/.
bool writeIcons(const std::string& assetsDir);
bool writeFont(const std::string& assetsDir);
bool writeSounds(const std::string& assetsDir);
bool writeMusic(const std::string& assetsDir);

// Pictures for looking at the art: a contact sheet of every image, mock game scenes and a sheet
// of the ingredients under each colour vision (the assetreview tool, which links the game).
bool writeReview(const std::string& reviewDir);
