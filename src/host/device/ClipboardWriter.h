#pragma once

#include <functional>
#include <string_view>

namespace host {

// Puts a text on the system clipboard; false when that failed. The SDL backend passes
// host::sdl::Desktop::SetClipboardText; tests pass a recorder.
using ClipboardWriter = std::function<bool(std::string_view text)>;

}  // namespace host
