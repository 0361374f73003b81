/*
 * Shared support for the test binary: one SDL screen, temporary folders, pixel, text and file
 * readers, and ways to make reads and writes fail. A global environment opens SDL before the tests
 * and closes it after them, so the shared screen is usable only in between. That teardown also
 * deletes the folders gathered in one list. The working directory and file size limit belong to
 * the whole process; scoped objects change them and put them back, so nested ones must end in
 * reverse order.
 */
#include "testsupport.h"

#include "platform/display.h"
#include "platform/draw.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
SDL_Surface* screen = nullptr;
std::vector<std::string> tempDirs;

class SdlEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
        screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, 16, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_Quit();
        for (const auto& dir : tempDirs)
            std::filesystem::remove_all(dir);
    }
    static constexpr int SCREEN_W = 320;
    static constexpr int SCREEN_H = 240;
};

// Runs before main. Googletest owns the object, so nothing here may delete it.
const auto* registered = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);
} // namespace

SDL_Surface* testScreen() {
    return screen;
}

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nightcone-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    std::string dir = mkdtemp(buffer.data());
    tempDirs.push_back(dir);
    return dir;
}

Rgb pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    // The pitch counts bytes and can include padding, so the row is found in bytes before the cast
    // to a pixel type.
    Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    switch (surface->format->BytesPerPixel) {
    case 2:
        value = reinterpret_cast<Uint16*>(row)[x];
        break;
    case 4:
        value = reinterpret_cast<Uint32*>(row)[x];
        break;
    default:
        // Copies only this pixel's bytes; reading four would take in its neighbour or pass the
        // row's end.
        memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    }
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    // Resuming one character after a match counts overlaps: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool commandExists(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

Product makeProduct(const std::vector<int>& ingredients) {
    Product product;
    // Googletest allows one stdout capture at a time, so a test must not call this during its own.
    testing::internal::CaptureStdout();
    for (int ingredient : ingredients)
        product.AddIngredient(static_cast<enIngredientType>(ingredient));
    testing::internal::GetCapturedStdout();
    return product;
}

void testFontInit() {
    static bool opened = false;
    if (opened)
        return;
    ScopedWorkingDir inDir(shellAssetsDir());
    fontInit();
    opened = true;
}

Rgb onScreen(Rgb colour) {
    SDL_PixelFormat* format = testScreen()->format;
    Uint8 r, g, b;
    // In a 5-6-5 format red 200 is stored as 200 >> 3 = 25 and widened from that.
    SDL_GetRGB(SDL_MapRGB(format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b)), format, &r,
               &g, &b);
    return {r, g, b};
}

Rgb inScreenshot(Rgb colour) {
    SDL_PixelFormat* format = displayPictureFormat();
    SDL_Surface* pixel = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, format->BitsPerPixel,
                                              format->Rmask, format->Gmask, format->Bmask, 0);
    SDL_FillRect(pixel, nullptr,
                 SDL_MapRGB(format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b)));
    // Later calls overwrite the same file, so only one folder is made.
    static const std::string path = makeTempDir() + "/pixel.bmp";
    SDL_SaveBMP(pixel, path.c_str());
    SDL_FreeSurface(pixel);
    return bmpPixel(path, 0, 0);
}

Rgb bmpPixel(const std::string& path, int x, int y) {
    SDL_Surface* image = SDL_LoadBMP(path.c_str());
    if (!image) {
        ADD_FAILURE() << "cannot read " << path << ": " << SDL_GetError();
        // No real pixel has negative components, so this never equals an expected colour.
        return {-1, -1, -1};
    }
    Rgb colour = pixelAt(image, x, y);
    SDL_FreeSurface(image);
    return colour;
}

ScopedWorkingDir::ScopedWorkingDir(const std::string& dir) : previous(fs::current_path()) {
    fs::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir() {
    fs::current_path(previous);
}

namespace {
// Gives its text, then fails the next read as a file's buffer does when the disk fails.
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::string text) : text(std::move(text)) {
        // Points into the member, since the parameter of the same name has been moved from.
        setg(this->text.data(), this->text.data(), this->text.data() + this->text.size());
    }

  protected:
    // Called once the text is used up; the stream turns the exception into badbit, unlike an
    // ordinary end of file.
    int_type underflow() override { throw std::ios_base::failure("the disk failed"); }

  private:
    std::string text;
};

class FailingStream : public std::istream {
  public:
    explicit FailingStream(std::string text) : std::istream(nullptr), buffer(std::move(text)) {
        // The base is built before the buffer, so it starts with none; setting it here also clears
        // the resulting badbit.
        rdbuf(&buffer);
    }

  private:
    FailingBuffer buffer;
};
} // namespace

std::unique_ptr<std::istream> failingStream(const std::string& text) {
    return std::make_unique<FailingStream>(text);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // The signal of a write past the limit would end the process; the write fails instead.
    oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Lowers only the soft limit; the unchanged hard limit lets the destructor raise it again.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back first, so no write meets the low limit with the old handler active.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
}
