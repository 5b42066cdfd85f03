#pragma once

#include <optional>

#include "host/sdl/FontFile.h"

namespace host::sdl {

// Whatever face fontconfig picks for a plain "sans-serif" request: the last resort when none
// of the wanted families is installed. None when fontconfig knows no font at all.
std::optional<FontFile> FindFallbackFont();

}  // namespace host::sdl
