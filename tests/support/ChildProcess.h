#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// A program run as a child process for one test: its standard output and error go to files,
// it starts with the termination signals at their default action and none blocked (whatever
// the test runner set), and it is killed and reaped at the end of the test if still running.
//   ChildProcess game(XQ_BIN_DIR "/xiangqi", {}, {{"XDG_DATA_HOME", dir}}, outputs);
//   game.Signal(SIGTERM);
//   const std::optional<int> status = game.WaitForExit();
class ChildProcess {
  public:
    // A guard against a hang, far above anything a test waits for: never a measure of speed.
    static constexpr std::chrono::seconds kHangGuard{120};

    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment,
                 const std::filesystem::path& stdoutFile, const std::filesystem::path& stderrFile) {
        std::vector<std::string> args{program};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<std::string> env = MergedEnvironment(environment);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGALRM})
            sigaddset(&defaults, signal);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::vector<char*> argv = Pointers(args);
        std::vector<char*> envp = Pointers(env);
        if (posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), envp.data()) !=
            0)
            pid_ = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ <= 0 || status_) return;
        ::kill(pid_, SIGKILL);
        int ignored = 0;
        ::waitpid(pid_, &ignored, 0);
    }

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    void Signal(int signal) const {
        if (pid_ > 0 && !status_) ::kill(pid_, signal);
    }

    // The wait status (for WIFEXITED, WTERMSIG, ...), or nothing when the guard ran out (the
    // child is then killed at the end of the test).
    std::optional<int> WaitForExit(std::chrono::seconds guard = kHangGuard) {
        const auto giveUp = std::chrono::steady_clock::now() + guard;
        while (!status_ && pid_ > 0 && std::chrono::steady_clock::now() < giveUp) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) status_ = status;
            if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (done < 0) break;
        }
        return status_;
    }
    bool Running() {
        if (pid_ <= 0 || status_) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
        status_ = status;
        return false;
    }

    // "exited with 0", "ended by signal 15", ...: for messages.
    static std::string Describe(const std::optional<int>& status) {
        if (!status) return "still running";
        if (WIFEXITED(*status)) return "exited with " + std::to_string(WEXITSTATUS(*status));
        if (WIFSIGNALED(*status)) return "ended by signal " + std::to_string(WTERMSIG(*status));
        return "wait status " + std::to_string(*status);
    }

  private:
    static std::vector<std::string> MergedEnvironment(
        const std::map<std::string, std::string>& changes) {
        std::vector<std::string> merged;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (!changes.contains(name)) merged.push_back(text);
        }
        for (const auto& [name, value] : changes)
            merged.push_back(name + "=" + value);
        return merged;
    }
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
};
