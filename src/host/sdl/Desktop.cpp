/*
 * Wraps SDL's link and clipboard calls. Views are copied into strings first because SDL needs a
 * terminating zero.
 */
#include "host/sdl/Desktop.h"

#include <SDL.h>

namespace host::sdl {

bool Desktop::OpenUrl(std::string_view url) {
    if (url.empty()) return false;
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

bool Desktop::SetClipboardText(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::string Desktop::ClipboardText() {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string copy(text);
    // SDL allocated this text, so SDL must free it, after the copy.
    SDL_free(text);
    return copy;
}

}  // namespace host::sdl
