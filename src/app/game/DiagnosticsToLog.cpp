/*
 * Gathers characters written to the stream in pending_ under one mutex and passes each finished
 * line to the debug log; single characters and blocks both go through Take.
 */
#include "app/game/DiagnosticsToLog.h"

#include "base/xDebug.h"

namespace app::game {

DiagnosticsToLog::~DiagnosticsToLog() {
    const std::lock_guard lock(mutex_);
    SendPending();
}

DiagnosticsToLog::int_type DiagnosticsToLog::overflow(int_type c) {
    // An eof carries no character: nothing is stored, and not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    Take(&byte, 1);
    return c;
}

std::streamsize DiagnosticsToLog::xsputn(const char* text, std::streamsize count) {
    Take(text, count);
    return count;
}

int DiagnosticsToLog::sync() {
    const std::lock_guard lock(mutex_);
    SendPending();
    return 0;
}

void DiagnosticsToLog::Take(const char* text, std::streamsize count) {
    const std::lock_guard lock(mutex_);
    for (std::streamsize i = 0; i < count; ++i) {
        if (text[i] == '\n') {
            SendPending();
        } else {
            pending_ += text[i];
        }
    }
}

// The caller must hold mutex_, which is not recursive. Empty text is skipped, so "a\n\nb" logs "a"
// and leaves "b" pending.
void DiagnosticsToLog::SendPending() {
    if (pending_.empty()) return;
    Quorin::xDebug::LogWarning(pending_);
    pending_.clear();
}

}  // namespace app::game
