#pragma once

#include <functional>
#include <string_view>

namespace host {

// Opens a link in the system's browser or store app; false when that failed. The SDL backend
// passes host::sdl::Desktop::OpenUrl; tests pass a recorder.
using UrlOpener = std::function<bool(std::string_view url)>;

}  // namespace host
