/*
 * Blocks the calling thread in the app's loop; an empty callback is skipped.
 */
#include "host/sdl/FrameLoop.h"

#include <utility>

namespace host::sdl {

void FrameLoop::Run(SdlApp& app, std::function<void()> finished) {
    app.Run();
    if (finished) std::move(finished)();
}

bool FrameLoop::MayWaitForThreads() {
    return true;
}

}  // namespace host::sdl
