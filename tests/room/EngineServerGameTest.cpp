// The game against the real engine server program: a bot turn at the online level played by
// the server, then the server stopped mid-game and the built-in engine answering.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/xDebug.h"
#include "engine/EngineCode.h"
#include "tests/room/RoomFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/TempDirectory.h"

namespace {

using roomtest::RoomFixture;
using roomtest::RoomOptions;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The server's answered requests in its log: one "... 200 ... move=<move>" line each.
std::vector<std::string> ServedMoves(const std::filesystem::path& log) {
    const std::string text = Contents(log);
    const std::regex served(" 200 [0-9]+ms level=8 [^\\n]* move=([a-i][0-9][a-i][0-9])");
    std::vector<std::string> moves;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), served);
         it != std::sregex_iterator(); ++it)
        moves.push_back((*it)[1]);
    return moves;
}

// xiangqi-engine-server on 127.0.0.1 at a free port, with a certificate made here and a
// shallow online level.
class EngineServerProgram {
  public:
    EngineServerProgram() {
        made_ = HttpsTestServer::WriteCertificateAndKey(Certificate(), folder_ / "key.pem");
        std::ofstream(folder_ / "server.json")
            << R"({"workers": 1, "levels": {"8": {"depth": 3}}})";
        process_.emplace(XQ_BIN_DIR "/xiangqi-engine-server",
                         std::vector<std::string>{"--port", "0", "--cert", Certificate(), "--key",
                                                  (folder_ / "key.pem").string(), "--config",
                                                  (folder_ / "server.json").string()},
                         std::map<std::string, std::string>{}, folder_ / "out", Log());
        const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
        for (int attempt = 0; attempt < 1000 && port_ == 0; ++attempt) {
            std::smatch match;
            const std::string text = Contents(Log());
            if (std::regex_search(text, match, listening)) port_ = std::stoi(match[1]);
            if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    int Port() const { return made_ ? port_ : 0; }
    std::string Certificate() const { return (folder_ / "cert.pem").string(); }
    std::filesystem::path Log() const { return folder_ / "log"; }
    bool Stop() {
        process_->Signal(SIGTERM);
        const auto status = process_->WaitForExit();
        return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    }

  private:
    TempDirectory folder_;
    bool made_ = false;
    int port_ = 0;
    std::optional<ChildProcess> process_;
};

// Plays the first of the moves that the room takes (board squares: x = file, y = 9 - rank).
bool PlayOneOf(RoomFixture& room,
               const std::vector<std::pair<board::CustomVector2, board::CustomVector2>>& moves) {
    for (const auto& [from, to] : moves)
        if (room.Play(from, to)) return true;
    return false;
}

TEST(EngineServerGame, TheServerPlaysTheOnlineLevelAndTheBuiltInEngineTakesOverWhenItStops) {
    EngineServerProgram server;
    ASSERT_GT(server.Port(), 0) << Contents(server.Log());
    RoomFixture room(RoomOptions{.serverAddress = "127.0.0.1", .serverPort = server.Port()});
    room::BotTurnOptions options{[] { return true; }};
    options.http.caFile = server.Certificate();
    room.room->SetBotTurnOptions(std::move(options));
    // The built-in engine searches one ply at every level, so its answers come at once.
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& name : EngineCode::botNames)
        table[name] = {{"time", 1}, {"depth", 1}};
    EngineCode::SetBotTable(table);

    room.NewClassic(EngineCode::LEVEL_COUNT, true);
    ASSERT_TRUE(room.WaitForBot());
    ASSERT_TRUE(room.Play({7, 7}, {4, 7}));  // h2e2
    ASSERT_TRUE(room.WaitForBot());
    const std::vector<std::string> served = ServedMoves(server.Log());
    ASSERT_EQ(served.size(), 2u) << Contents(server.Log());
    const std::vector<std::string> moves = room.room->LastMoveLst();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0], served[0]);
    EXPECT_EQ(moves[2], served[1]);

    // Mid-game the server goes away: the next bot turn is the built-in engine's.
    ASSERT_TRUE(server.Stop()) << Contents(server.Log());
    std::vector<std::string> failures;
    const Quorin::xDebug::Capture capture([&failures](std::string_view line) {
        if (line.find("Remote engine request failed") != std::string_view::npos)
            failures.emplace_back(line);
    });
    ASSERT_TRUE(PlayOneOf(room, {{{0, 6}, {0, 5}}, {{2, 6}, {2, 5}}, {{6, 6}, {6, 5}}}));
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_EQ(room.room->LastMoveLst().size(), 5u);
    EXPECT_EQ(room.room->CurrentTeam(), board::Team::Red);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(ServedMoves(server.Log()).size(), 2u);
    // And the game goes on.
    ASSERT_TRUE(PlayOneOf(room, {{{8, 6}, {8, 5}}, {{4, 6}, {4, 5}}, {{1, 7}, {1, 6}}}));
    ASSERT_TRUE(room.WaitForBot());
    EXPECT_EQ(room.room->LastMoveLst().size(), 7u);
}

}  // namespace
