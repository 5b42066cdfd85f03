// Draws the desktop's icons from the game's logo: xq-desktop-icons DIRECTORY NAME writes
// DIRECTORY/<N>x<N>/apps/NAME.png at each size of the hicolor theme's usual set, the round
// piece of the logo on a transparent background.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ImageFiles.h"
#include "LogoIcon.h"
#include "art/ArtLibrary.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// An icon name is one file name: letters, digits, '.', '-' and '_', not starting with '.'.
bool IsIconName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xq-desktop-icons DIRECTORY NAME\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    const std::string name = argv[2];
    if (!IsIconName(name)) {
        std::fprintf(
            stderr,
            "xq-desktop-icons: \"%s\" is not an icon name (letters, digits, '.', '-', '_')\n",
            name.c_str());
        return 2;
    }
    art::ArtLibrary art;
    int failures = 0;
    for (const int size : kSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = directory / sizeName / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const auto image = LogoIcon::Draw(art, size, 1.0f, LogoIcon::Background::Transparent);
        if (error || image.Empty() || !SavePng(image, folder / (name + ".png"))) {
            std::fprintf(stderr, "xq-desktop-icons: the %s icon could not be %s\n",
                         sizeName.c_str(), image.Empty() ? "drawn" : "saved");
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
