/*
 * Runs an engine as a child process and exchanges text lines with it over two pipes. Start makes
 * the pipes, forks and hands the parent's two ends to the object, which owns them and the child
 * until the destructor closes and reaps them. Send writes to one pipe; ReadUntil takes lines from
 * the other through readLine, which keeps bytes beyond the current line in pending_ for the next
 * call.
 */
#include "match/UciProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

std::unique_ptr<UciProcess> UciProcess::Start(const std::string& path, std::string& error) {
    int toChild[2], fromChild[2];
    // Close-on-exec keeps these descriptors out of the engine program; the copies dup2 makes do
    // not carry the flag, so its standard streams stay open.
    if (pipe2(toChild, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return nullptr;
    }
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        close(toChild[0]);
        close(toChild[1]);
        return nullptr;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            close(fd);
        return nullptr;
    }
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // The parent must drop the child's ends: while it held fromChild[1] itself, read would never
    // report end of file.
    close(toChild[0]);
    close(fromChild[1]);
    return std::unique_ptr<UciProcess>(new UciProcess(pid, toChild[1], fromChild[0]));
}

UciProcess::~UciProcess() {
    Send("quit");
    close(in_);
    close(out_);
    // The child gets a moment to quit by itself, then is ended.
    for (int i = 0; i < 50; ++i) {
        // Up to 50 tries 10 ms apart, about half a second; a successful waitpid also reaps the
        // child.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        usleep(10000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool UciProcess::Send(const std::string& line) {
    std::string text = line;
    text.push_back('\n');
    size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the loop goes on from `done`.
        const ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool UciProcess::readLine(int timeoutMs, std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // One read can bring several lines, so buffered ones are served first.
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            pending_.erase(0, end + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        // On a timeout an unfinished line stays in pending_.
        if (left <= 0) return false;
        pollfd wait{out_, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

bool UciProcess::ReadUntil(const std::string& prefix, int timeoutMs, std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        // One deadline covers the whole call; skipped lines do not extend it.
        if (left <= 0 || !readLine(static_cast<int>(left), line)) return false;
        if (line.rfind(prefix, 0) == 0) return true;
    }
}
