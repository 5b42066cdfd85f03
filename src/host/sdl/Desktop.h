#pragma once

#include <string>
#include <string_view>

#include "host/core/Result.h"
#include "host/storage/DataDirectory.h"

namespace host::sdl {

// What the game asks of the desktop: opening a link in the browser and the clipboard's text
// through SDL (these need SDL's video subsystem, SdlSession, and report failure as false), and
// the folder for the game's own files.
class Desktop {
  public:
    static bool OpenUrl(std::string_view url);
    static bool SetClipboardText(std::string_view text);
    // Empty when the clipboard holds no text.
    static std::string ClipboardText();

    // $XDG_DATA_HOME/xiangqi, or ~/.local/share/xiangqi when it is unset or empty
    // (DataDirectory). SDL_GetPrefPath is not used: it would take an empty XDG_DATA_HOME for a
    // path and put the files at the file system's root.
    static Result<DataDirectory> DataFolder() { return DataDirectory::FromEnvironment(); }
};

}  // namespace host::sdl
