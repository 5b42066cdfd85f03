#pragma once

namespace host::sdl {
class SdlApp;
}  // namespace host::sdl

namespace host::web {

// The app whose frames the page runs (FrameLoop), or null before it starts and after it ends.
// The page has one frame loop, so this is the one place that knows it.
host::sdl::SdlApp* RunningApp();

}  // namespace host::web
