// The browser's frame loop: the page's animation frames run the app's frames, with the real
// time between them, and the data directory is written to IndexedDB after any frame that
// changed it.
#include "host/sdl/FrameLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "host/web/DataSync.h"
#include "host/web/RunningApp.h"

extern "C" {
// Tells the page that the game has ended (WebLibrary.js).
void xq_game_ended();
}

namespace host::web {
namespace {

// A tab in the background gets no frames; the first one back must not jump the game ahead.
constexpr double kLongestFrameSeconds = 0.25;

struct Loop {
    host::sdl::SdlApp* app = nullptr;
    std::function<void()> finished;
    double lastMs = 0.0;
};

Loop*& Running() {
    static Loop* running = nullptr;
    return running;
}

void Frame(void* argument) {
    auto* loop = static_cast<Loop*>(argument);
    const double now = emscripten_get_now();
    const double seconds = loop->lastMs == 0.0 ? 1.0 / 60.0 : (now - loop->lastMs) / 1000.0;
    loop->lastMs = now;
    loop->app->Step(static_cast<float>(std::clamp(seconds, 0.0, kLongestFrameSeconds)));
    DataSync::AfterFrame();
    if (!loop->app->QuitRequested()) return;
    emscripten_cancel_main_loop();
    Running() = nullptr;
    std::function<void()> finished = std::move(loop->finished);
    delete loop;
    if (finished) finished();
    DataSync::AfterFrame();
    xq_game_ended();
}

}  // namespace

host::sdl::SdlApp* RunningApp() {
    return Running() != nullptr ? Running()->app : nullptr;
}

}  // namespace host::web

namespace host::sdl {

void FrameLoop::Run(SdlApp& app, std::function<void()> finished) {
    auto* loop = new host::web::Loop{&app, std::move(finished), 0.0};
    host::web::Running() = loop;
    // 0 frames a second: the browser's own animation frames, which stop in a hidden tab.
    emscripten_set_main_loop_arg(&host::web::Frame, loop, 0, 0);
}

bool FrameLoop::MayWaitForThreads() {
    return false;
}

}  // namespace host::sdl
