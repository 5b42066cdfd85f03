// The UCI backend with our own engine program as the child, and with children that crash or
// hang; the server program itself stopped by SIGTERM during searches.
#include <signal.h>

#include <fstream>
#include <future>
#include <regex>
#include <sstream>

#include "app/server/UciBackend.h"
#include "app/server/UciMoveText.h"
#include "tests/app/server/ServerFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

using engine_server::BackendFailure;
using engine_server::BackendKind;
using engine_server::EngineBackend;
using engine_server::EngineRequest;
using engine_server::LevelSettings;
using engine_server::UciBackend;
using engine_server::UciMoveText;
using engine_server::UciSettings;
using engine_server::WorkerPool;
using server_test::kStart;

TEST(UciMoveText, ConvertsRankNumberingBothWays) {
    // The argument is the number the engine gives the lowest rank, while our own text counts from
    // 0. With 1, "a9a8" becomes "a10a9", so a rank may take two digits.
    const UciMoveText ours(0);
    const UciMoveText fairy(1);
    EXPECT_EQ(fairy.ToEngine("h2e2"), "h3e3");
    EXPECT_EQ(fairy.ToEngine("a9a8"), "a10a9");
    EXPECT_EQ(ours.ToEngine("a9a8"), "a9a8");
    // The refused texts each break one rule: rank 0 lies below an engine's first rank 1, rank 11
    // above its last rank 10, file j is past i, a trailing character is left over, or there is no
    // text.
    const std::vector<std::pair<std::string, std::optional<std::string>>> fromFairy = {
        {"h3e3", "h2e2"},        {"a10a9", "a9a8"},       {"i1i2", "i0i1"},
        {"a0a1", std::nullopt},  {"a11a1", std::nullopt}, {"j1j2", std::nullopt},
        {"h3e3q", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, move] : fromFairy)
        EXPECT_EQ(fairy.FromEngine(text), move) << text;
    EXPECT_EQ(ours.FromEngine("a9a8"), "a9a8");
    // Counting from 0 the top rank is 9, so the "a10" that is valid for the other numbering is out
    // of range here.
    EXPECT_EQ(ours.FromEngine("a10a9"), std::nullopt);
}

UciSettings ChildSettings(std::vector<std::string> command) {
    UciSettings settings;
    settings.command = std::move(command);
    settings.startMs = 5000;
    settings.graceMs = 100;
    return settings;
}

UciSettings OurEngine() {
    // XQ_BIN_DIR is a string literal from the build, joined to the path at compile time.
    UciSettings settings = ChildSettings({XQ_BIN_DIR "/xiangqi-engine"});
    settings.options = {{"Level", "7"}};
    settings.searchMoves = false;
    return settings;
}

// A shell child that speaks the start of UCI, then does `onGo` when asked to search.
UciSettings ScriptedChild(const std::string& onGo) {
    // Lines matching no case, such as a position command, get no reply. After an echo the loop
    // reads on, so the same shell can serve another search, whereas "exit 3" ends it in the middle
    // of the request.
    return ChildSettings({"/bin/sh", "-c",
                          "while read -r line; do case \"$line\" in uci) echo uciok;; "
                          "isready) echo readyok;; go*) " +
                              onGo + ";; esac; done"});
}

EngineRequest StartRequest() {
    return {kStart, "", 8};
}

const LevelSettings kShallow{BackendKind::Uci, 2, 100};

TEST(UciBackend, PlaysOurEngineProgramAsItsChild) {
    UciBackend backend(OurEngine());
    // The flag stays false, so nothing cancels these searches from outside.
    const std::atomic<bool> stop{false};
    const std::string first = backend.BestMove(StartRequest(), kShallow, 5000, stop);
    // Four characters are file, rank, file, rank, as in "h2e2". The test checks the shape and not
    // a particular move, which is the engine's choice.
    EXPECT_EQ(first.size(), 4u) << first;
    const int pid = backend.ChildPid();
    // The child is kept for the next request.
    const std::string second =
        backend.BestMove({"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", "", 8},
                         kShallow, 5000, stop);
    EXPECT_EQ(second.size(), 4u) << second;
    // The same process id proves that the second request, with Black to move, went to the running
    // child and not to a new one.
    EXPECT_EQ(backend.ChildPid(), pid);
}

TEST(UciBackend, AChildThatCrashesOrHangsIsKilledAndStartedAfresh) {
    const std::atomic<bool> stop{false};
    // One child closes its output by exiting, the other stays alive but silent for 30 s, well
    // beyond the 5000 ms given to the call.
    for (const char* onGo : {"exit 3", "sleep 30"}) {
        UciBackend backend(ScriptedChild(onGo));
        EXPECT_THROW(backend.BestMove(StartRequest(), kShallow, 5000, stop), BackendFailure)
            << onGo;
        // -1 stands for no child. Since the failed one is gone, the next call has to start
        // another, which fails in the same way.
        EXPECT_EQ(backend.ChildPid(), -1) << onGo;
        EXPECT_THROW(backend.BestMove(StartRequest(), kShallow, 5000, stop), BackendFailure)
            << onGo << ": a fresh child again";
    }
    // An answer that is no legal move of a position that has some is the engine's failure, not
    // "no move": the server must not pass it on as one.
    for (const char* answer : {"a9a5", "(none)", "0000"}) {
        // "a9a5" has the form of a move, so checking the text is not enough to refuse it; the
        // position must be consulted. The other two are not coordinates at all.
        UciBackend wrong(ScriptedChild(std::string("echo bestmove ") + answer));
        EXPECT_THROW(wrong.BestMove(StartRequest(), kShallow, 5000, stop), BackendFailure)
            << answer;
    }
}

TEST(UciBackend, AnIllegalAnswerReachesTheClientAs503NotAsNoMove) {
    engine_server::ServerConfig config;
    config.uci = ScriptedChild("echo bestmove a9a5");
    // Maps level 8 to the UCI backend, so that the posted position reaches the scripted child.
    config.levels = {{8, kShallow}};
    const server_test::ServerFixture server(config);
    const server_test::Reply reply = server.PostFen(kStart);
    EXPECT_EQ(reply.status, 503);
    // The backend's reason has to survive the way through the pool into the reply's body.
    EXPECT_NE(reply.body.find("not a legal move"), std::string::npos) << reply.body;
}

TEST(UciBackend, ARequestWhoseChildFailsIsAnsweredByTheNextWorkerOrRefused) {
    std::vector<std::unique_ptr<EngineBackend>> mixed;
    mixed.push_back(std::make_unique<UciBackend>(ScriptedChild("exit 3")));
    mixed.push_back(std::make_unique<UciBackend>(OurEngine()));
    WorkerPool pool(std::move(mixed), 4, 5000);
    // Several rounds, because a request may reach either worker first; whenever the crashing one
    // takes it, the other must still produce the answer.
    for (int i = 0; i < 3; ++i) {
        const WorkerPool::Outcome outcome = pool.Run(StartRequest(), kShallow);
        EXPECT_EQ(outcome.status, WorkerPool::Outcome::Status::Answered) << outcome.error;
        EXPECT_EQ(outcome.move.size(), 4u);
    }
    std::vector<std::unique_ptr<EngineBackend>> broken;
    broken.push_back(std::make_unique<UciBackend>(ScriptedChild("exit 3")));
    // With a single worker there is nobody to pass the request on to, so the outcome is Failed and
    // carries that worker's error text.
    WorkerPool alone(std::move(broken), 4, 5000);
    const WorkerPool::Outcome refused = alone.Run(StartRequest(), kShallow);
    EXPECT_EQ(refused.status, WorkerPool::Outcome::Status::Failed);
    EXPECT_NE(refused.error.find("ended"), std::string::npos) << refused.error;
}

// The port the program names in its "listening on" line, once it has written it.
int ListeningPort(const std::filesystem::path& log) {
    // The dots are escaped to match literally, and group 1 captures the port's digits.
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    // Up to 1000 tries 10 ms apart, so about ten seconds before 0 is returned, which the caller's
    // check for a port above 0 turns into a failure.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The log is opened and read from the start at each try. A file that does not exist yet
        // simply gives empty text and no match.
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        std::smatch match;
        const std::string content = text.str();
        if (std::regex_search(content, match, listening)) return std::stoi(match[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

TEST(ServerProgram, SigtermDuringSearchesAnswersThemAndExits) {
    const TempDirectory directory;
    ASSERT_TRUE(
        HttpsTestServer::WriteCertificateAndKey(directory / "cert.pem", directory / "key.pem"));
    // Searches far longer than the test: only the signal ends them.
    std::ofstream(directory / "server.json")
        << R"({"workers": 2, "maxMoveMs": 60000, "levels": {"8": {"depth": 60, "timeMs": 60000}}})";
    // Port 0 lets the system choose a free port, so the real one has to be read from the log. The
    // directory is declared before the server and therefore outlives it.
    ChildProcess server(
        XQ_BIN_DIR "/xiangqi-engine-server",
        {"--port", "0", "--cert", (directory / "cert.pem").string(), "--key",
         (directory / "key.pem").string(), "--config", (directory / "server.json").string()},
        {}, directory / "out", directory / "log");
    const int port = ListeningPort(directory / "log");
    ASSERT_GT(port, 0);
    // Runs on two threads at once, so each call builds its own client. A request that gets no
    // reply at all yields -1, which cannot be mistaken for an HTTP status.
    auto post = [&] {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path((directory / "cert.pem").c_str());
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(60, 0);
        const auto result = client.Post(
            "/engine", std::string("FEN=") + httplib::detail::encode_query_param(kStart),
            server_test::kForm);
        return result ? std::make_pair(result->status, result->body) : std::make_pair(-1, "");
    };
    // The async policy forces real threads; a deferred call would not send its request until
    // get(). Two requests match the two configured workers, so both can be searching together.
    auto first = std::async(std::launch::async, post);
    auto second = std::async(std::launch::async, post);
    // Gives both requests time to arrive and start searching before the signal is sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    server.Signal(SIGTERM);
    for (auto* reply : {&first, &second}) {
        const auto [status, body] = reply->get();
        EXPECT_EQ(status, 200);
        // An interrupted search must still deliver a move of four characters, not an error or an
        // empty body.
        EXPECT_EQ(body.size(), 4u) << body;
    }
    const auto status = server.WaitForExit();
    ASSERT_TRUE(status && WIFEXITED(*status)) << ChildProcess::Describe(status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    // Read after the exit, when the program can add nothing more to its log.
    std::ifstream in(directory / "log");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find(" 200 "), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("stopped"), std::string::npos) << log.str();
}

}  // namespace
