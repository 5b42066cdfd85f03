#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/TempDirectory.h"

namespace attack_test {

// A file's whole text.
inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The engine server program at a free port with a fresh certificate and the given
// configuration file text, for the project's load and attack tools to run against.
class ServerProgram {
  public:
    explicit ServerProgram(const std::string& configJson) {
        EXPECT_TRUE(HttpsTestServer::WriteCertificateAndKey(Certificate(), directory_ / "key.pem"));
        std::ofstream(directory_ / "server.json") << configJson;
        server_.emplace(XQ_BIN_DIR "/xiangqi-engine-server",
                        std::vector<std::string>{"--port", "0", "--cert", Certificate(), "--key",
                                                 (directory_ / "key.pem").string(), "--config",
                                                 (directory_ / "server.json").string()},
                        std::map<std::string, std::string>{}, directory_ / "server.out",
                        directory_ / "server.log");
        const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
        for (int attempt = 0; attempt < 3000 && port_ == 0 && server_->Running(); ++attempt) {
            std::smatch match;
            const std::string log = Log();
            if (std::regex_search(log, match, listening)) port_ = std::stoi(match[1]);
            if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_GT(port_, 0) << Log();
    }

    int Port() const { return port_; }
    int Pid() const { return server_->Pid(); }
    std::string Certificate() const { return (directory_ / "cert.pem").string(); }
    std::string Log() const { return Slurp(directory_ / "server.log"); }
    ChildProcess& Process() { return *server_; }

    // Runs a tool of build/bin with the server's port and certificate added to `arguments`;
    // its exit status (nothing when it did not end within `guard`) and its output.
    struct Run {
        std::optional<int> status;
        std::string output;
        bool Held() const { return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0; }
    };
    Run Tool(const std::string& tool, std::vector<std::string> arguments,
             std::chrono::seconds guard = ChildProcess::kHangGuard) {
        arguments.insert(arguments.end(),
                         {"--port", std::to_string(port_), "--cert", Certificate()});
        const auto out = directory_ / (tool + ".out");
        ChildProcess child(std::string(XQ_BIN_DIR "/") + tool, arguments, {}, out,
                           directory_ / (tool + ".err"));
        Run run;
        run.status = child.WaitForExit(guard);
        run.output = Slurp(out) + Slurp(directory_ / (tool + ".err"));
        return run;
    }

  private:
    TempDirectory directory_;
    std::optional<ChildProcess> server_;
    int port_ = 0;
};

}  // namespace attack_test
