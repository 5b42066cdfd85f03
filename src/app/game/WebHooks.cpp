// What the page's own scripts and its browser test call in the running game (the page probe).
#include <emscripten.h>

#include <string>

#include "app/game/PageProbe.h"
#include "host/sdl/SdlApp.h"
#include "host/web/RunningApp.h"

namespace {

// The text handed to the page stays valid until the next call.
const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* xq_page_state() {
    host::sdl::SdlApp* app = host::web::RunningApp();
    if (app == nullptr) return "null";
    return Answer(app::game::PageProbe(app->GetScene()).StateJson());
}

EMSCRIPTEN_KEEPALIVE const char* xq_page_rect(const char* target) {
    host::sdl::SdlApp* app = host::web::RunningApp();
    if (app == nullptr || target == nullptr) return "null";
    return Answer(app::game::PageProbe(app->GetScene()).RectJson(target));
}
}
