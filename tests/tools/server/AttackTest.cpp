// The engine server program against the project's own attack and load tools: slow and flooding
// clients, pipelining, framing that proxies read differently, a queue longer than a client's
// patience and SIGTERM under load. Each tool says whether the server held; the tests look at
// outcomes only, never at speed (the guards are hang guards).
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "tests/tools/server/ServerProgram.h"

namespace {

using attack_test::ServerProgram;

// Searches that take next to no time: the tests are about the HTTP layer.
constexpr const char* kShallow = R"({"workers": 2, "levels": {"8": {"depth": 1}}})";

TEST(EngineAttack, SlowHeaderConnectionsNeitherShutOutOthersNorStayOpen) {
    ServerProgram server(kShallow);
    // More slow connections than the old connection threads; the run outlasts the header
    // deadline, so each must have been closed by the server at its end.
    const auto run =
        server.Tool("engine-attack", {"slow-headers", "--connections", "200", "--seconds", "12"});
    EXPECT_TRUE(run.Held()) << run.output;
    EXPECT_NE(run.output.find("slow_still_open 0 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("probe_failures 0 "), std::string::npos) << run.output;
}

TEST(EngineAttack, HeaderFloodsAreRefusedWith431) {
    ServerProgram server(kShallow);
    // Long lines (the total size) and short ones (the count of fields).
    for (const char* lineBytes : {"8192", "16"}) {
        const auto run =
            server.Tool("engine-attack", {"header-flood", "--megabytes", "20", "--line-bytes",
                                          lineBytes, "--pid", std::to_string(server.Pid())});
        EXPECT_TRUE(run.Held()) << lineBytes << ": " << run.output;
        EXPECT_NE(run.output.find("status 431"), std::string::npos) << run.output;
    }
    // The server still serves.
    const auto after = server.Tool("engine-attack", {"pipeline", "--count", "2"});
    EXPECT_TRUE(after.Held()) << after.output;
}

TEST(EngineAttack, PipelinedRequestsAreEachAnsweredInOrder) {
    ServerProgram server(
        R"({"workers": 2, "keepAliveRequests": 8, "levels": {"8": {"depth": 1}}})");
    const auto all = server.Tool("engine-attack", {"pipeline", "--count", "8"});
    EXPECT_TRUE(all.Held()) << all.output;
    EXPECT_NE(all.output.find("answered 8 in_order 8 "), std::string::npos) << all.output;
    // Past keepAliveRequests the eighth answer says "Connection: close" and the connection ends:
    // the client knows to send the rest again.
    const auto more = server.Tool("engine-attack", {"pipeline", "--count", "20"});
    EXPECT_TRUE(more.Held()) << more.output;
    EXPECT_NE(more.output.find("answered 8 in_order 8 closed_after_connection_close yes"),
              std::string::npos)
        << more.output;
}

TEST(EngineAttack, AmbiguousBodyFramingIsRefusedWith400) {
    ServerProgram server(kShallow);
    const auto run = server.Tool("engine-attack", {"framing"});
    EXPECT_TRUE(run.Held()) << run.output;
    EXPECT_EQ(run.output.find("WRONG"), std::string::npos) << run.output;
}

TEST(EngineAttack, RequestsThatCannotBeAnsweredWithinTheDeadlineGet503Early) {
    // One engine searching 3 s a request and a 5 s limit: of four requests at once the first is
    // answered and the others refused once they could no longer end in time, well within a
    // client's 10 s patience (without the limit the fourth would wait 9 s and end at 12 s).
    ServerProgram server(
        R"({"workers": 1, "queue": 3, "queueWaitMs": 5000, "levels": {"8": {"timeMs": 3000}}})");
    const auto run = server.Tool("engine-attack", {"queue", "--clients", "4", "--patience", "10"});
    EXPECT_TRUE(run.Held()) << run.output;
    EXPECT_NE(run.output.find("answered200 1 refused503 3 without_retry_after 0"),
              std::string::npos)
        << run.output;
    EXPECT_NE(server.Log().find("no engine is free soon enough to answer within 5000 ms"),
              std::string::npos)
        << server.Log();
}

TEST(EngineAttack, SigtermUnderLoadAnswersEveryRequestItRead) {
    ServerProgram server(R"({"workers": 2, "queue": 16, "levels": {"8": {"depth": 3}}})");
    const auto run = server.Tool("engine-attack", {"sigterm", "--clients", "100", "--seconds", "3",
                                                   "--pid", std::to_string(server.Pid())});
    EXPECT_TRUE(run.Held()) << run.output;
    EXPECT_NE(run.output.find(" lost 0 "), std::string::npos) << run.output;
    const auto status = server.Process().WaitForExit();
    ASSERT_TRUE(status && WIFEXITED(*status)) << ChildProcess::Describe(status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST(EngineAttack, TheListenerHasARealBacklog) {
    ServerProgram server(kShallow);
    // ss shows a listening socket's backlog as its send queue.
    const std::string command = "ss -ltnH 'sport = :" + std::to_string(server.Port()) + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    char state[32] = {};
    long received = -1;
    long backlog = -1;
    ASSERT_EQ(std::fscanf(pipe.get(), "%31s %ld %ld", state, &received, &backlog), 3);
    EXPECT_GE(backlog, 128);
}

TEST(EngineLoad, EndsWhenTheServerNeverAccepts) {
    // A listener that never accepts: its backlog fills, and later connections hang in SYN.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const TempDirectory directory;
    ASSERT_TRUE(
        HttpsTestServer::WriteCertificateAndKey(directory / "cert.pem", directory / "key.pem"));
    ChildProcess load(XQ_BIN_DIR "/engine-load",
                      {"--port", std::to_string(ntohs(address.sin_port)), "--cert",
                       (directory / "cert.pem").string(), "--clients", "50", "--seconds", "2"},
                      {}, directory / "out", directory / "err");
    // Its own bounds end it; the guard is far above them.
    const auto status = load.WaitForExit(std::chrono::seconds(90));
    close(listener);
    ASSERT_TRUE(status) << "engine-load did not end";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_NE(attack_test::Slurp(directory / "out").find("errors "), std::string::npos);
}

}  // namespace
