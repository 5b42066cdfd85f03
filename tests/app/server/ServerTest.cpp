// The engine server over HTTPS: what it refuses and why, its queue limit, TLS only, and that
// concurrent requests answer what the engine program's one-shot search answers.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <vector>

#include "app/server/ConfigError.h"
#include "app/server/ServerOptions.h"
#include "tests/app/server/ServerFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

using engine_server::BackendKind;
using engine_server::EngineBackend;
using engine_server::EngineRequest;
using engine_server::EngineServer;
using engine_server::LevelSettings;
using engine_server::ServerConfig;
using engine_server::WorkerPool;
using server_test::kStart;
using server_test::Reply;
using server_test::ServerFixture;

// Shared by level 8 of the server and the command line of OneShotSearch; the two can be compared
// only while both search to the same depth.
constexpr int kDepth = 4;

// Level 8 searches to kDepth and is the one a request without a Level is expected to get. Level 9
// searches to depth 1, for tests that just need a quick answer.
ServerConfig ShallowConfig(int workers = 2) {
    ServerConfig config;
    config.workers = workers;
    config.maxMoveMs = 60000;
    config.levels = {{8, {BackendKind::Own, kDepth, 0}}, {9, {BackendKind::Own, 1, 0}}};
    return config;
}

std::string Encoded(const std::string& text) {
    return httplib::detail::encode_query_param(text);
}

TEST(EngineServer, RefusesEachBadRequestWithItsOwnOneLineReason) {
    const ServerFixture server(ShallowConfig());
    const std::string fen = "FEN=" + Encoded(kStart);
    struct Case {
        std::string body;
        std::string type;
        std::string reason;
    };
    // Each body has one thing wrong. %3A is the colon, so "move%3Ah2e" arrives as "move:h2e", one
    // character short. In the start position h2h8 would take a cannon over the piece on h7 to an
    // empty point, which a cannon may do only when capturing, and h7e7 moves a black piece while
    // it is red's turn.
    const std::vector<Case> cases = {
        {"", server_test::kForm, "\"FEN\" is missing"},
        {"Ban=move%3Ah2e2", server_test::kForm, "\"FEN\" is missing"},
        {"FEN=rnbakabnr%2F9", server_test::kForm, "not a legal position"},
        {"FEN=" + Encoded("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR q"),
         server_test::kForm, "not a legal position"},
        {"FEN=" + Encoded("xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w"),
         server_test::kForm, "not a legal position"},
        {fen + "&Ban=h2e2", server_test::kForm, "does not start with \"move:\""},
        {fen + "&Ban=move%3Ah2e", server_test::kForm, "not a legal move"},
        {fen + "&Ban=move%3Ah2h8", server_test::kForm, "not a legal move"},
        {fen + "&Ban=move%3Ah7e7", server_test::kForm, "not a legal move"},
        {fen + "&Depth=30", server_test::kForm, "unknown field \"Depth\""},
        {fen + "&FEN=x", server_test::kForm, "given twice"},
        {fen + "&Level=3", server_test::kForm, "level \"3\" is not served"},
        {fen + "&Level=eight", server_test::kForm, "is not served"},
        {fen + "&Ban", server_test::kForm, "without '='"},
        {"FEN=%zz", server_test::kForm, "bad %-escape"},
        {"FEN=%0a", server_test::kForm, "control character"},
        {fen + "&Pad=" + std::string(5000, 'a'), server_test::kForm, "over 4096 bytes"},
        {fen, "text/plain", "must be a form"},
    };
    for (const Case& bad : cases) {
        const Reply reply = server.Post(bad.body, bad.type);
        EXPECT_EQ(reply.status, 400) << bad.body.substr(0, 80);
        EXPECT_NE(reply.body.find(bad.reason), std::string::npos)
            << bad.body.substr(0, 80) << " -> " << reply.body;
        // Must come before the newline check: for an empty body size() - 1 wraps round to npos,
        // which is also what find returns, and the check would pass.
        ASSERT_FALSE(reply.body.empty());
        // The first newline has to be the last character, so the body is exactly one terminated
        // line. A body of "x\n" gives 1 on both sides; one with no newline gives npos and fails.
        EXPECT_EQ(reply.body.find('\n'), reply.body.size() - 1) << reply.body;
    }
}

TEST(EngineServer, SpeaksTlsOnly) {
    const ServerFixture server(ShallowConfig());
    httplib::Client plain("127.0.0.1", server.Port());
    plain.set_read_timeout(5, 0);
    const auto result = plain.Post("/engine", "FEN=" + Encoded(kStart), server_test::kForm);
    // The message is built only when the expectation fails, so `result->status` is not touched
    // when there is no result.
    EXPECT_FALSE(result) << "plain HTTP was answered with " << result->status;
    // The same server still answers over TLS, so the plain request failed for its protocol and not
    // because the server was down.
    EXPECT_EQ(server.PostFen(kStart, "&Level=9").status, 200);
}

// The bestmove line of `xiangqi-engine search <fen> <depth> [--ban <move>]`.
std::string OneShotSearch(const std::string& fen, const std::string& ban) {
    // Declared before the child process, so the directory outlives the process object that writes
    // its output there.
    const TempDirectory directory;
    std::vector<std::string> arguments{"search", fen, std::to_string(kDepth)};
    if (!ban.empty()) arguments.insert(arguments.end(), {"--ban", ban});
    ChildProcess engine(XQ_BIN_DIR "/xiangqi-engine", arguments, {}, directory / "out",
                        directory / "err");
    engine.WaitForExit();
    std::ifstream out(directory / "out");
    std::string line;
    std::string last;
    // Later bestmove lines replace earlier ones, and the 9 skips the prefix: "bestmove h2e2" gives
    // "h2e2". The result is empty if the engine printed no such line.
    while (std::getline(out, line))
        if (line.starts_with("bestmove ")) last = line.substr(9);
    return last;
}

TEST(EngineServer, ConcurrentRequestsAnswerTheOneShotSearchOfTheSameDepth) {
    const ServerFixture server(ShallowConfig(3));
    struct Position {
        std::string fen;
        std::string ban;
    };
    const std::vector<Position> positions = {
        {kStart, ""},
        {kStart, "h2c2"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", ""},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b", ""},
        {"r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R w", "i0h0"},
    };
    // Three rounds of five positions make 15 requests for three workers, so up to 12 may wait at
    // once and the configured queue must have room for them. Repeating a position also shows that
    // its answer does not depend on the worker or on earlier searches.
    constexpr int kRounds = 3;
    std::vector<std::future<Reply>> replies;
    // The async policy gives each request its own thread. The default policy could defer a request
    // until its get(), and they would then run one after another.
    for (int round = 0; round < kRounds; ++round)
        for (const Position& position : positions)
            replies.push_back(std::async(std::launch::async, [&server, position] {
                // The server wants the ban as a "move:" field, while the command line takes the
                // bare move.
                const std::string ban =
                    position.ban.empty() ? std::string() : "&Ban=move%3A" + position.ban;
                return server.PostFen(position.fen, ban);
            }));
    std::vector<std::string> expected;
    for (const Position& position : positions)
        expected.push_back(OneShotSearch(position.fen, position.ban));
    // Replies were queued round by round, so the remainder finds the position: reply 7 is position
    // 2 of the second round (7 % 5 = 2).
    for (std::size_t i = 0; i < replies.size(); ++i) {
        const Reply reply = replies[i].get();
        EXPECT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.body, expected[i % positions.size()])
            << positions[i % positions.size()].fen;
    }
}

// A backend that holds every search until the test lets it go.
class HeldBackend : public EngineBackend {
  public:
    // Shared by the test and the backend's worker thread, with the mutex guarding both `started`
    // and `open`. The backend keeps only a reference, so a test declares its gate before the
    // server.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        // Counts the searches begun, including those that have finished.
        int started = 0;
        bool open = false;
    };
    explicit HeldBackend(Gate& gate) : gate_(gate) {}
    std::string BestMove(const EngineRequest&, const LevelSettings&, int,
                         const std::atomic<bool>& stop) override {
        // The lock is held except inside wait_for, which releases it so that the test can read the
        // count and open the gate.
        std::unique_lock lock(gate_.mutex);
        ++gate_.started;
        gate_.changed.notify_all();
        // The stop flag comes without a notification: it is looked at every few milliseconds.
        while (!gate_.open && !stop.load())
            gate_.changed.wait_for(lock, std::chrono::milliseconds(5));
        // The two moves tell the test why the search ended: a0a1 for a stop, h2e2 for an opened
        // gate. A stop wins if both have happened.
        return stop.load() ? "a0a1" : "h2e2";
    }

  private:
    Gate& gate_;
};

TEST(EngineServer, AnswersBusyOnceTheQueueIsFullAndTheQueuedOnesLater) {
    HeldBackend::Gate gate;
    std::vector<std::unique_ptr<EngineBackend>> backends;
    // A single backend lets just one search run at a time, which makes the number of waiting
    // requests predictable.
    backends.push_back(std::make_unique<HeldBackend>(gate));
    EngineServer::Pools pools;
    constexpr int kQueue = 2;
    auto pool = std::make_unique<WorkerPool>(std::move(backends), kQueue, 1000);
    // Taken before the pool is moved into the map. Moving the unique_ptr leaves the pool itself in
    // place, so the reference holds as long as the server keeps the pool.
    WorkerPool& held = *pool;
    pools[BackendKind::Own] = std::move(pool);
    const ServerFixture server(ShallowConfig(), std::move(pools));

    std::vector<std::future<Reply>> replies;
    for (int i = 0; i < 1 + kQueue; ++i)
        replies.push_back(
            std::async(std::launch::async, [&server] { return server.PostFen(kStart); }));
    // The first runs and two wait; one more is refused at once.
    const auto settled = [&] {
        std::lock_guard lock(gate.mutex);
        return gate.started == 1 && held.Waiting() == static_cast<std::size_t>(kQueue);
    };
    // The waiting count is polled, as the gate signals only the start of a search. After 5000
    // tries of at least a millisecond the loop gives up and the assertion below reports it.
    for (int wait = 0; wait < 5000 && !settled(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(held.Waiting(), static_cast<std::size_t>(kQueue));
    // The fourth request, after one running and two waiting. The gate is still closed, so an
    // answer can only be a refusal and not a finished search.
    const Reply busy = server.PostFen(kStart);
    EXPECT_EQ(busy.status, 503);
    EXPECT_NE(busy.body.find("busy"), std::string::npos) << busy.body;
    {
        // Changing `open` under the mutex keeps the backend from missing it between its check and
        // its wait. Searches that start later find the gate open and do not wait.
        std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.changed.notify_all();
    // All three accepted requests must get the move, so a full queue costs the ones already in it
    // nothing.
    for (auto& reply : replies) {
        const Reply answered = reply.get();
        EXPECT_EQ(answered.status, 200);
        EXPECT_EQ(answered.body, "h2e2");
    }
}

TEST(EngineServer, StopEndsRunningSearchesWithAnAnswerAndRefusesTheWaitingOnes) {
    HeldBackend::Gate gate;
    std::vector<std::unique_ptr<EngineBackend>> backends;
    backends.push_back(std::make_unique<HeldBackend>(gate));
    EngineServer::Pools pools;
    // A queue of 4 leaves room for the second request, so the 503 it gets below comes from the
    // stop and not from a full queue.
    auto pool = std::make_unique<WorkerPool>(std::move(backends), 4, 1000);
    WorkerPool& held = *pool;
    pools[BackendKind::Own] = std::move(pool);
    ServerFixture server(ShallowConfig(), std::move(pools));
    auto running = std::async(std::launch::async, [&server] { return server.PostFen(kStart); });
    {
        // Waiting for the first search to begin before sending the second request fixes which of
        // the two runs and which waits.
        std::unique_lock lock(gate.mutex);
        gate.changed.wait(lock, [&] { return gate.started == 1; });
    }
    auto waiting = std::async(std::launch::async, [&server] { return server.PostFen(kStart); });
    for (int wait = 0; wait < 5000 && held.Waiting() == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(held.Waiting(), 1u);
    // The gate is never opened in this test, so only the stop flag can free the running search.
    // The fixture's destructor calls Stop again, so a second call must be harmless.
    server.Server().Stop();
    const Reply answered = running.get();
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(answered.body, "a0a1");
    EXPECT_EQ(waiting.get().status, 503);
}

TEST(ServerConfig, RefusesBadSettingsNamingTheMember) {
    // Each text is paired with a part of the message it must cause. Some faults lie between
    // members: a level with the uci backend is refused for the uci.command that is not set. In the
    // raw string "a\nb" the backslash reaches the JSON parser, which turns it into a real line
    // break.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[]", "must be an object"},
        {R"({"workers": 0})", "\"workers\" must be from 1"},
        {R"({"queue": "x"})", "\"queue\" must be an integer"},
        {R"({"threads": 4})", "\"threads\" is not an option"},
        {R"({"levels": {"8": {"backend": "gnu", "depth": 3}}})", "must be \"own\" or \"uci\""},
        {R"({"levels": {"8": {}}})", "needs a depth or a time"},
        {R"({"levels": {"x": {"depth": 3}}})", "is not a level number"},
        {R"({"defaultLevel": 9})", "default level 9"},
        {R"({"levels": {"8": {"backend": "uci", "timeMs": 100}}})", "uci.command"},
        {R"({"uci": {"command": []}})", "uci.command"},
        {R"({"uci": {"options": {"Hash": [1]}}})", "uci.options.Hash"},
        {R"({"uci": {"options": {"Name": "a\nb"}}})", "one line"},
        {"{", "parse"},
    };
    for (const auto& [text, reason] : cases) {
        ServerConfig config;
        // Only a ConfigError counts as a refusal; another exception type would leave the test body
        // and fail the test.
        try {
            config.Apply(text, "server.json");
            ADD_FAILURE() << text << " was taken";
        } catch (const engine_server::ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos)
                << text << " -> " << error.what();
        }
        // A refused text must leave the worker count at its default, even when the text itself set
        // it, as {"workers": 0} does.
        EXPECT_EQ(config.workers, ServerConfig().workers) << text;
    }
}

TEST(ServerOptions, HelpListsEveryOptionAndTheKeysAreRequired) {
    ServerConfig config;
    // Help is returned although no certificate or key is given, so the check for them must not
    // come first.
    EXPECT_EQ(engine_server::ServerOptions::Parse({"--help"}, config),
              engine_server::ServerOptions::Action::Help);
    for (const char* option :
         {"--host", "--port", "--cert", "--key", "--config", "--workers", "--queue", "--help"})
        EXPECT_NE(engine_server::ServerOptions::Usage().find(option), std::string::npos) << option;
    // The port is valid here; what is wrong is that the certificate and key are absent.
    EXPECT_THROW(engine_server::ServerOptions::Parse({"--port", "8443"}, config),
                 engine_server::ConfigError);
    // With both files named, the port "x" is the only thing left to refuse.
    EXPECT_THROW(
        engine_server::ServerOptions::Parse({"--cert", "c", "--key", "k", "--port", "x"}, config),
        engine_server::ConfigError);
    EXPECT_THROW(engine_server::ServerOptions::Parse({"--plain"}, config),
                 engine_server::ConfigError);
    // The same config went through the refused calls above, so the checks below look only at
    // values this call sets itself.
    EXPECT_EQ(engine_server::ServerOptions::Parse(
                  {"--cert", "c", "--key", "k", "--port", "9000", "--workers", "3"}, config),
              engine_server::ServerOptions::Action::Serve);
    EXPECT_EQ(config.port, 9000);
    EXPECT_EQ(config.workers, 3);
}

}  // namespace
