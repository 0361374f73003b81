#include "testsupport.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <vector>

namespace {
SDL_Surface* screen = nullptr;
std::vector<std::string> tempDirs;

class SdlEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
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

const auto* registered = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);
} // namespace

SDL_Surface* testScreen() {
    return screen;
}

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nightcone-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    std::string dir = mkdtemp(buffer.data());
    tempDirs.push_back(dir);
    return dir;
}

void readPixel(SDL_Surface* surface, int x, int y, Uint8* r, Uint8* g, Uint8* b) {
    SDL_LockSurface(surface);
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
        memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    }
    SDL_UnlockSurface(surface);
    SDL_GetRGB(value, surface->format, r, g, b);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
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
    testing::internal::CaptureStdout();
    for (int ingredient : ingredients)
        product.AddIngredient(static_cast<enIngredientType>(ingredient));
    testing::internal::GetCapturedStdout();
    return product;
}
