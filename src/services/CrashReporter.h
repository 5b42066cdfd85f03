#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The crash reporter: when the program dies of a fatal signal (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT) or of std::terminate, it writes a short report (what ended it, the time,
// the user identifier) to a file in the data directory, then lets the program end as it would
// have. Nothing leaves the machine.
//
// The report is written from the signal handler with async-signal-safe calls only (open,
// write, close, time), from text prepared beforehand; so the settings below live in fixed
// buffers for the process, set from the main thread.
class CrashReporter {
  public:
    static constexpr std::string_view kReportFileName = "crash-report.txt";
    static constexpr std::size_t kMaxPathBytes = 1024;
    static constexpr std::size_t kMaxUserIdBytes = 128;

    // Where reports go (a longer path than kMaxPathBytes turns reporting off).
    static void SetReportFile(const std::filesystem::path& file);
    // Installs the signal handlers and the terminate handler for the process.
    static void InstallHandlers();
    static void SetCollectionEnabled(bool enabled);
    // Kept up to kMaxUserIdBytes.
    static void SetUserIdentifier(std::string_view userId);
    static std::string UserIdentifier();

    // Writes one report naming `reason` unless reporting is off; async-signal-safe.
    static void WriteReport(const char* reason);
};
