#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine_server {

// A child process spoken to line by line over pipes: its standard input and output are ours,
// its standard error goes to /dev/null. Killed and reaped when this object goes away.
class UciProcess {
  public:
    using Clock = std::chrono::steady_clock;
    // Lines longer than this are cut (an engine's info lines are far shorter).
    static constexpr std::size_t kMaxLineBytes = 16 * 1024;

    // Starts `command` (program and arguments; the program is looked up in PATH). Throws
    // BackendFailure when it cannot be started.
    explicit UciProcess(const std::vector<std::string>& command);
    ~UciProcess();
    UciProcess(const UciProcess&) = delete;
    UciProcess& operator=(const UciProcess&) = delete;

    // False once writing failed (the child closed its input or ended).
    bool WriteLine(const std::string& line);
    // The next line without its end, or nothing at the deadline or at the end of the output.
    std::optional<std::string> ReadLine(Clock::time_point deadline);
    // True once the child's output has ended.
    bool Ended() const { return ended_; }
    pid_t Pid() const { return pid_; }

  private:
    void Kill();

    pid_t pid_ = -1;
    int input_ = -1;   // the child's standard input
    int output_ = -1;  // the child's standard output
    bool ended_ = false;
    std::string buffer_;
};

}  // namespace engine_server
