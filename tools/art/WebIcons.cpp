// Draws the browser game's icons from the game's logo: xq-web-icons DIRECTORY writes
// icon-180.png (the home-screen icon of phones that take no manifest), icon-192.png,
// icon-512.png and icon-maskable-512.png (the logo inside the middle 80%, which a phone may
// cut to any shape), each the logo on the splash screen's background.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ImageFiles.h"
#include "LogoIcon.h"
#include "art/ArtLibrary.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xq-web-icons DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    art::ArtLibrary art;
    struct Wanted {
        const char* file;
        int size;
        float share;
    };
    const Wanted wanted[] = {{"icon-180.png", 180, 0.92f},
                             {"icon-192.png", 192, 0.92f},
                             {"icon-512.png", 512, 0.92f},
                             {"icon-maskable-512.png", 512, 0.72f}};
    int failures = 0;
    for (const Wanted& icon : wanted) {
        const auto image = LogoIcon::Draw(art, icon.size, icon.share, LogoIcon::Background::Splash);
        if (image.Empty() || !SavePng(image, directory / icon.file)) {
            std::fprintf(stderr, "xq-web-icons: %s could not be saved\n", icon.file);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
