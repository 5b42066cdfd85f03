/*
 * Runs the openssl command as a child process, first to make a key and certificate, then as a
 * server that lives as long as the object. Spawn starts the child; RunToSuccess waits for short
 * commands, while the server's output goes through a pipe to ReadAcceptedPort, which learns the
 * port from it. A failed step leaves the port at 0 instead of throwing.
 */
#include "TlsTestServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Starts openssl with the arguments; its standard output goes to outFd (or nowhere).
pid_t Spawn(const std::vector<std::string>& arguments, int outFd) {
    // The pointers borrow the strings in arguments, which outlive the spawn call below.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("openssl"));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        // The copy made as descriptor 1 does not inherit close-on-exec, so it survives in openssl
        // while the O_CLOEXEC pipe ends are closed there.
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool RunToSuccess(const std::vector<std::string>& arguments) {
    const pid_t pid = Spawn(arguments, -1);
    int status = 0;
    // The pid test comes first because waitpid with -1 would wait for any child of the test
    // process.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Reads the server's output until the line "ACCEPT <host>:<port>"; 0 when it exits first.
int ReadAcceptedPort(int fd) {
    std::string output;
    char c = 0;
    while (::read(fd, &c, 1) == 1) {
        if (c != '\n') {
            output += c;
            continue;
        }
        if (output.rfind("ACCEPT ", 0) == 0) {
            return std::stoi(output.substr(output.rfind(':') + 1));
        }
        output.clear();
    }
    return 0;
}

}  // namespace

bool TlsTestServer::IsAvailable() {
    return RunToSuccess({"version"});
}

TlsTestServer::TlsTestServer(const std::filesystem::path& directory,
                             const std::string& subjectAltName)
    : certificate_(directory / "certificate.pem") {
    const std::string key = (directory / "key.pem").string();
    // -nodes leaves the key without a passphrase, so the server can load it without asking for
    // one.
    if (!RunToSuccess({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-keyout", key, "-out", certificate_.string(), "-days", "2",
                       "-subj", "/CN=xiangqi test", "-addext",
                       "subjectAltName=" + subjectAltName})) {
        return;
    }
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) return;
    // Port 0 lets the system choose a free port. The parent must close its own write end after
    // this, or the read in ReadAcceptedPort would never see the end of the output if the server
    // exits early.
    server_ = Spawn(
        {"s_server", "-accept", "127.0.0.1:0", "-cert", certificate_.string(), "-key", key, "-www"},
        output[1]);
    ::close(output[1]);
    // The read end stays open: the server would die of SIGPIPE when it writes again.
    output_ = output[0];
    if (server_ > 0) port_ = ReadAcceptedPort(output_);
}

TlsTestServer::~TlsTestServer() {
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        // Waiting after the signal reaps the child, so no zombie process stays behind.
        int status = 0;
        ::waitpid(server_, &status, 0);
    }
    if (output_ >= 0) ::close(output_);
}
