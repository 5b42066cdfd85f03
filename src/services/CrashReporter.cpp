/*
 * Holds the report path, the user identifier and two flags in one static object that ordinary code
 * fills ahead of time. A fatal signal or std::terminate then enters WriteReport, which tests the
 * flags and writes the file piece by piece from those buffers. Collection starts disabled and the
 * path empty, so both must be set before a report can appear. Afterwards the signal path raises
 * the signal again with its default action, and the terminate path aborts.
 */
#include "services/CrashReporter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <exception>

namespace {

// The reporter's state for the process: signal handlers can reach nothing else.
struct ReporterState {
    char path[CrashReporter::kMaxPathBytes + 1] = {};
    char userId[CrashReporter::kMaxUserIdBytes + 1] = {};
    std::atomic<bool> enabled{false};
    std::atomic<bool> reported{false};
};

ReporterState& State() {
    static ReporterState state;
    return state;
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A write may accept only part of the text, so the loop moves on by the accepted count. An error
// or a count of zero leaves the report short instead of looping.
void WriteText(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Decimal digits of a non-negative number, without allocating.
void WriteNumber(int fd, long long value) {
    // Digits are filled from the end backwards: 305 stores '5', '0', '3' and the text starts at
    // the '3'. The do loop runs at least once, so zero gives "0".
    char digits[24];
    int at = static_cast<int>(sizeof(digits)) - 1;
    digits[at] = '\0';
    if (value < 0) value = 0;
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && at > 0);
    WriteText(fd, digits + at);
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "fatal signal";
    }
}

void OnFatalSignal(int signal) {
    CrashReporter::WriteReport(SignalName(signal));
    // End as the signal would have: the default action, raised again on return.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

[[noreturn]] void OnTerminate() {
    CrashReporter::WriteReport("std::terminate");
    // abort raises SIGABRT, whose handler finds the report already written.
    std::abort();
}

}  // namespace

void CrashReporter::SetReportFile(const std::filesystem::path& file) {
    const std::string text = file.string();
    ReporterState& state = State();
    // A path of exactly kMaxPathBytes still fits, because the buffer has one more byte for the
    // terminator.
    if (text.size() > kMaxPathBytes) {
        // An empty path is what WriteReport takes as reporting being off.
        state.path[0] = '\0';
        return;
    }
    std::memcpy(state.path, text.c_str(), text.size() + 1);
}

void CrashReporter::InstallHandlers() {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // A crash inside the handler ends the program with the default action.
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

void CrashReporter::SetCollectionEnabled(bool enabled) {
    State().enabled = enabled;
}

void CrashReporter::SetUserIdentifier(std::string_view userId) {
    ReporterState& state = State();
    const std::size_t size = std::min(userId.size(), kMaxUserIdBytes);
    std::memcpy(state.userId, userId.data(), size);
    state.userId[size] = '\0';
}

std::string CrashReporter::UserIdentifier() {
    return State().userId;
}

void CrashReporter::WriteReport(const char* reason) {
    ReporterState& state = State();
    if (!state.enabled || state.path[0] == '\0') return;
    // The exchange returns the previous value, so one caller gets through. The flag is set before
    // the file is opened, so a failed open is not tried again.
    if (state.reported.exchange(true)) return;
    // O_TRUNC drops the previous report, so the file holds the latest one.
    const int fd = ::open(state.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    WriteText(fd, "xiangqi crash report\nreason: ");
    WriteText(fd, reason);
    WriteText(fd, "\ntime: ");
    WriteNumber(fd, static_cast<long long>(::time(nullptr)));
    WriteText(fd, "\nuser: ");
    WriteText(fd, state.userId);
    WriteText(fd, "\n");
    ::close(fd);
}
