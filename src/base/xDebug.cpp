#include "base/xDebug.h"

#include <utility>

namespace Quorin {

xDebug::Sink& xDebug::CurrentSink() {
    static Sink sink;
    return sink;
}

void xDebug::Log(std::string_view message) {
    if (const Sink& sink = CurrentSink()) sink(message);
}

void xDebug::LogWarning(std::string_view message) {
    Log(message);
}

void xDebug::LogError(std::string_view message) {
    Log(message);
}

xDebug::Capture::Capture(Sink sink) : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

xDebug::Capture::~Capture() {
    CurrentSink() = std::move(previous_);
}

}  // namespace Quorin
