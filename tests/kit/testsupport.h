#pragma once

#include "rules/product.h"
#include "standins.h"

#include <SDL/SDL.h>
#include <istream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

// The 320x240x16 screen the whole test binary shares (dummy video driver).
SDL_Surface* testScreen();

// A fresh temporary directory, removed at process exit.
std::string makeTempDir();

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// How often part occurs in text, overlapping occurrences included.
int countOf(const std::string& text, const std::string& part);

// The text's lines, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// A stream that reads text and then fails, as a file on a failing disk does.
std::unique_ptr<std::istream> failingStream(const std::string& text);

// While it lives, files this process writes cannot grow past bytes: a write there fails as on a
// full disk (with EFBIG, where a full disk gives ENOSPC).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    virtual ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved = {};
    void (*oldHandler)(int) = nullptr;
};

// Whether a command of this name is on the PATH.
bool commandExists(const std::string& name);

// A product of the given ingredients, built without the trace its additions print.
Product makeProduct(const std::vector<int>& ingredients);

// Opens the test font once for the whole test binary.
void testFontInit();

// The pixel at (x, y) of a surface of any depth, as red, green, blue.
Rgb pixelAt(SDL_Surface* surface, int x, int y);
// A colour as pixelAt reads it back from the test screen, which fills the low bits it lacks.
Rgb onScreen(Rgb colour);
// A game colour as a screenshot file shows it: rounded to the game's 5-6-5 picture and widened
// again the way the SDL 1.2 in use writes a BMP, which differs between its implementations.
Rgb inScreenshot(Rgb colour);
// A pixel of a BMP file; fails the test when the file cannot be read.
Rgb bmpPixel(const std::string& path, int x, int y);

// Runs the enclosed code in another working directory, as the game reads "./assets/..." from
// there.
class ScopedWorkingDir {
  public:
    explicit ScopedWorkingDir(const std::string& dir);
    ~ScopedWorkingDir();
    ScopedWorkingDir(const ScopedWorkingDir&) = delete;
    ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

  private:
    std::string previous;
};
