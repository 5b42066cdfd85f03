// The browser's last-resort face: the page's own Latin font, when it is there.
#include "host/sdl/FallbackFont.h"

#include "host/sdl/FontLocator.h"

namespace host::sdl {

std::optional<FontFile> FindFallbackFont() {
    return FontLocator().Find("DejaVu Sans");
}

}  // namespace host::sdl
