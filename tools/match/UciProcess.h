#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

// A UCI engine run as a child process, spoken to line by line through two pipes.
class UciProcess {
  public:
    // Starts the program at `path`; null with `error` set when it cannot be started.
    static std::unique_ptr<UciProcess> Start(const std::string& path, std::string& error);
    ~UciProcess();
    UciProcess(const UciProcess&) = delete;
    UciProcess& operator=(const UciProcess&) = delete;

    // Writes one line; false when the child has gone.
    bool Send(const std::string& line);
    // Reads lines until one starts with `prefix` and returns it; false when the child ends or
    // nothing comes for `timeoutMs` milliseconds.
    bool ReadUntil(const std::string& prefix, int timeoutMs, std::string& line);

  private:
    UciProcess(pid_t pid, int in, int out) : pid_(pid), in_(in), out_(out) {}
    bool readLine(int timeoutMs, std::string& line);

    pid_t pid_;
    int in_;   // the child's standard input
    int out_;  // the child's standard output
    std::string pending_;
};
