#pragma once

#include <functional>

#include "host/sdl/SdlApp.h"

namespace host::sdl {

// Runs an app's frames until it is asked to quit, then calls `finished`. On the desktop the
// frames run right here and Run returns after `finished`; in the browser they run in the
// page's animation frames, so Run returns at once and `finished` (with whatever it holds, which
// must keep the app alive) runs when the game quits.
class FrameLoop {
  public:
    static void Run(SdlApp& app, std::function<void()> finished);
    // Whether the frames' thread may wait for other threads. A browser's page thread must not
    // (the threads it would wait for may need it to start), so work it would share out runs
    // on it alone.
    static bool MayWaitForThreads();
};

}  // namespace host::sdl
