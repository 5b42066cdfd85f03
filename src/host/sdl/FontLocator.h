#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/sdl/FontFile.h"

namespace host::sdl {

// Finds installed fonts by family name: on the desktop through fontconfig (it owns the
// fontconfig configuration), in the browser in the fixed table of the fonts the page ships.
class FontLocator {
  public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // The face of exactly that family (case-insensitive); fontconfig's nearest substitute for
    // a family that is not installed does not count.
    std::optional<FontFile> Find(std::string_view family) const;
    // The family's own bold face (a drawn one, not a thickened regular face), if installed.
    std::optional<FontFile> FindBold(std::string_view family) const;

  private:
    std::optional<FontFile> Match(std::string_view family, bool bold) const;

    // The backend's font catalogue (fontconfig's configuration); null when there is none.
    std::shared_ptr<void> config_;
};

}  // namespace host::sdl
