/*
 * Runs a child program behind two pipes and exchanges text lines with it. The constructor either
 * ends with a started child and one end of each pipe in hand, or throws with the pipes closed.
 * WriteLine pushes out a whole line, ReadLine gathers bytes in buffer_ and cuts lines from them,
 * and the destructor closes, kills and reaps. No lock guards the members, so one thread at a time
 * may use an object.
 */
#include "app/server/UciProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/server/EngineBackend.h"

extern char** environ;

namespace engine_server {

namespace {

void CloseIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

UciProcess::UciProcess(const std::vector<std::string>& command) {
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    if (command.empty()) throw BackendFailure("the engine command is empty");
    // Close-on-exec keeps these ends out of children that other threads start meanwhile; a stray
    // copy of a writing end would hide the end of the stream from its reader. The dup2 copies made
    // below do not carry the flag and stay open in the child.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        CloseIfOpen(toChild[0]);
        CloseIfOpen(toChild[1]);
        throw BackendFailure(std::string("cannot make pipes: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The child starts with default signal actions and nothing blocked, whatever the server
    // blocks for its own signal thread.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        sigaddset(&defaults, signal);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = ::posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // The child's ends are closed in this process once it is spawned: while the writing end of the
    // output pipe stayed open here, ReadLine would never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    // posix_spawnp returns the error number instead of setting errno. The destructor does not run
    // for a constructor that throws, so the pipes are closed by hand.
    if (failed != 0) {
        pid_ = -1;
        CloseIfOpen(input_);
        CloseIfOpen(output_);
        throw BackendFailure("cannot start \"" + command[0] + "\": " + std::strerror(failed));
    }
}

UciProcess::~UciProcess() {
    Kill();
}

void UciProcess::Kill() {
    CloseIfOpen(input_);
    CloseIfOpen(output_);
    // SIGKILL cannot be caught or ignored, and the wait keeps the child from staying a zombie.
    // pid_ is reset afterwards so that a later call cannot signal a process that got the same
    // number.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid_ = -1;
}

bool UciProcess::WriteLine(const std::string& line) {
    if (input_ < 0) return false;
    std::string text = line;
    text += '\n';
    // A child that has ended makes the write fail with EPIPE and raise SIGPIPE, which would end
    // the whole process: the signal is held for this thread and taken back when it came.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    std::size_t written = 0;
    bool broken = false;
    while (written < text.size()) {
        const ssize_t count = ::write(input_, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            broken = true;
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    // When the caller already had SIGPIPE blocked, a pending one may be its own and is left alone.
    // Otherwise it must be taken before the old mask returns, or it would be delivered at that
    // moment.
    if (broken && errno == EPIPE && !sigismember(&before, SIGPIPE)) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return !broken;
}

std::optional<std::string> UciProcess::ReadLine(Clock::time_point deadline) {
    while (true) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        // Bounds the memory when no line end comes: past 16384 bytes the first 16384 are handed
        // out and the rest of the buffer is dropped.
        if (buffer_.size() > kMaxLineBytes) {
            std::string line = buffer_.substr(0, kMaxLineBytes);
            buffer_.clear();
            return line;
        }
        if (ended_ || output_ < 0) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd waiting{output_, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char chunk[4096];
        const ssize_t count = ::read(output_, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        // Zero bytes mean that the other side is closed. The buffer holds no full line at this
        // point, so the next round returns nothing; an unfinished last line is not handed out.
        if (count <= 0) {
            ended_ = true;
            continue;
        }
        buffer_.append(chunk, static_cast<std::size_t>(count));
    }
}

}  // namespace engine_server
