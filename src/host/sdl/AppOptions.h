#pragma once

#include <filesystem>

#include "host/sdl/AssetFolder.h"
#include "host/sdl/TextFontFamilies.h"
#include "host/sdl/WindowOptions.h"

namespace host::sdl {

// How SdlApp starts: its window, the text fonts, where the sound clips are, whether sound
// goes to a device (else to a SilentAudio on the scene's clock) and the frame rate.
struct AppOptions {
    WindowOptions window;
    TextFontFamilies fonts;
    std::filesystem::path soundFolder = AssetFolder::Sounds();
    bool audioDevice = true;
    double framesPerSecond = 60.0;

    // A hidden window on the software renderer drawing straight into its framebuffer, with
    // no vsync and no sound device: what tests and benchmarks run on. Set the offscreen video
    // driver (SDL_VIDEODRIVER) before SDL starts to run without a display.
    static AppOptions Headless(int width, int height) {
        AppOptions options;
        options.window.width = width;
        options.window.height = height;
        options.window.fitDisplay = false;
        options.window.hidden = true;
        options.window.softwareOnly = true;
        options.window.vsync = false;
        options.window.plainFramebuffer = true;
        options.audioDevice = false;
        return options;
    }
};

}  // namespace host::sdl
