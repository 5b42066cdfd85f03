#include "base/xDebug.h"

#include <mutex>
#include <utility>

namespace Quorin {
namespace {

// Where messages go. Never destroyed: a message logged while the program ends (a static
// object's destructor) still finds its lock.
struct Routes {
    std::recursive_mutex mutex;
    xDebug::Sink capture;
    xDebug::LevelSink installed;
};

Routes& TheRoutes() {
    static Routes* const routes = new Routes;
    return *routes;
}

}  // namespace

void xDebug::Send(Level level, std::string_view message) {
    Routes& routes = TheRoutes();
    // Held while the sink runs, so a sink ending on another thread waits for this message.
    const std::lock_guard lock(routes.mutex);
    if (routes.capture) {
        routes.capture(message);
    } else if (routes.installed) {
        routes.installed(level, message);
    }
}

void xDebug::Log(std::string_view message) {
    Send(Level::Info, message);
}

void xDebug::LogWarning(std::string_view message) {
    Send(Level::Warning, message);
}

void xDebug::LogError(std::string_view message) {
    Send(Level::Error, message);
}

std::string_view xDebug::LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "INFO";
        case Level::Warning:
            return "WARNING";
        case Level::Error:
            return "ERROR";
    }
    return "INFO";
}

xDebug::Capture::Capture(Sink sink) {
    Routes& routes = TheRoutes();
    const std::lock_guard lock(routes.mutex);
    previous_ = std::exchange(routes.capture, std::move(sink));
}

xDebug::Capture::~Capture() {
    Routes& routes = TheRoutes();
    const std::lock_guard lock(routes.mutex);
    routes.capture = std::move(previous_);
}

xDebug::Installation::Installation(LevelSink sink) {
    Routes& routes = TheRoutes();
    const std::lock_guard lock(routes.mutex);
    previous_ = std::exchange(routes.installed, std::move(sink));
}

xDebug::Installation::~Installation() {
    Routes& routes = TheRoutes();
    const std::lock_guard lock(routes.mutex);
    routes.installed = std::move(previous_);
}

}  // namespace Quorin
