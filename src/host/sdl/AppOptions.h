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
};

}  // namespace host::sdl
