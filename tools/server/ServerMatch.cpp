// server-match: games between a level of xiangqi-engine-server and fairy-stockfish or the
// strongest built-in level, for measuring the online levels.
//   server-match --port P --cert CA.pem --level L --opponent fsf|builtin [--games 20]
//                [--threads 5] [--seed 1] [--movetime 200] [--skill 20]
//                [--fsf /usr/games/fairy-stockfish] [--bots assets/bots.json] [--max-plies 200]
// Each game starts from the start position and four random quiet plies (no capture) drawn
// from the seed and the game's number; the server plays Red in even games. A side with no legal
// move loses; a position seen a third time, or a game past max-plies, is a draw. Prints one
// line per game and the server level's score.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/server/UciMoveText.h"
#include "app/server/UciProcess.h"
#include "engine/Engine.h"
#include "engine/EngineCode.h"
#include "engine/MoveStackItem.h"

namespace {

using Engine = ChineseChessAIAPI::Engine;
using Clock = std::chrono::steady_clock;

// Both the board in Play and the position command of FsfSide start from this text. They must
// agree, because FsfSide replays the whole move list from it.
constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
// These plies are part of the move list, so they count towards maxPlies and are replayed to
// fairy-stockfish.
constexpr int kOpeningPlies = 4;

struct Options {
    int port = 0;
    std::string cert;
    std::string level = "8";
    std::string opponent = "fsf";
    int games = 20;
    int threads = 5;
    unsigned seed = 1;
    int movetime = 200;
    int skill = 20;
    std::string fsf = "/usr/games/fairy-stockfish";
    std::string bots = "assets/bots.json";
    int maxPlies = 200;
};

std::string FenOf(const Engine& engine) {
    std::string fen = engine.PlacementText();
    fen += engine.GetSide() == ChineseChessAIAPI::RED ? " w" : " b";
    return fen;
}

std::size_t PieceCount(const Engine& engine) {
    const std::string placement = engine.PlacementText();
    return static_cast<std::size_t>(std::count_if(placement.begin(), placement.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }));
}

// One side of a game: the server, fairy-stockfish or the built-in engine.
class Side {
  public:
    virtual ~Side() = default;
    // The move for the position reached by `moves` from the start; empty on failure.
    virtual std::string Move(const std::string& fen, const std::vector<std::string>& moves) = 0;
};

// Asks the server over HTTPS and ignores the move list, so the server is given the bare position
// and knows nothing of earlier repetitions. A transport error or a status other than 200 is
// written to stderr and returned as an empty move, which Play scores as a loss for the server.
class ServerSide : public Side {
  public:
    explicit ServerSide(const Options& options)
        : client_("127.0.0.1", options.port), level_(options.level) {
        client_.set_ca_cert_path(options.cert.c_str());
        client_.enable_server_certificate_verification(true);
        client_.set_read_timeout(60, 0);
    }
    std::string Move(const std::string& fen, const std::vector<std::string>&) override {
        std::string body = "FEN=" + httplib::detail::encode_query_param(fen);
        body.append("&Level=").append(level_);
        const auto result = client_.Post("/engine", body, "application/x-www-form-urlencoded");
        if (!result || result->status != 200) {
            std::fprintf(
                stderr, "server: %s\n",
                result ? result->body.c_str() : httplib::to_string(result.error()).c_str());
            return {};
        }
        return result->body;
    }

  private:
    httplib::SSLClient client_;
    std::string level_;
};

// Runs one fairy-stockfish process and talks UCI to it over lines of text. The constructor sends
// uci, waits, sets the options and waits for readyok, so that the options have been taken in
// before the first position is sent. Both waits share one deadline of ten seconds.
class FsfSide : public Side {
  public:
    explicit FsfSide(const Options& options)
        : process_({options.fsf}), moves_(1), movetime_(options.movetime) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        process_.WriteLine("uci");
        Await("uciok", deadline);
        for (const std::string& line :
             {std::string("setoption name UCI_Variant value xiangqi"),
              std::string("setoption name Threads value 1"),
              std::string("setoption name Hash value 16"),
              "setoption name Skill Level value " + std::to_string(options.skill)})
            process_.WriteLine(line);
        process_.WriteLine("isready");
        Await("readyok", deadline);
    }
    std::string Move(const std::string&, const std::vector<std::string>& moves) override {
        // The position is sent as the start plus all moves, not as the current FEN, so the engine
        // can see repetitions. Moves are kept in the server's notation and translated on the way
        // out and back.
        std::string position = std::string("position fen ") + kStart;
        if (!moves.empty()) {
            position += " moves";
            for (const std::string& move : moves)
                position.append(" ").append(moves_.ToEngine(move));
        }
        process_.WriteLine(position);
        process_.WriteLine("go movetime " + std::to_string(movetime_));
        // The wait allows ten seconds beyond the thinking time: 10200 ms for the default 200. If
        // no answer comes, the line is empty, has no space and yields an empty move.
        const std::string line =
            Await("bestmove", Clock::now() + std::chrono::milliseconds(movetime_ + 10000));
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) return {};
        // Cuts out the second word. In "bestmove h2e2 ponder h9g7" the spaces are at 8 and 13, so
        // four characters are taken from 9. Without a ponder part the second find returns npos,
        // the count becomes huge and substr stops at the end of the line.
        const std::string word = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
        return moves_.FromEngine(word).value_or("");
    }

  private:
    // Skips lines, such as the info output of a search, until one begins with the word. Returns an
    // empty string when ReadLine yields no more lines by the deadline.
    std::string Await(const std::string& word, Clock::time_point deadline) {
        while (auto line = process_.ReadLine(deadline))
            if (line->rfind(word, 0) == 0) return *line;
        return {};
    }
    engine_server::UciProcess process_;
    engine_server::UciMoveText moves_;
    int movetime_;
};

class BuiltInSide : public Side {
  public:
    BuiltInSide() : engine_(std::make_unique<Engine>()) {}
    std::string Move(const std::string& fen, const std::vector<std::string>&) override {
        engine_->Reset();
        return EngineCode::BestMoveWith(*engine_, fen, 0,
                                        EngineCode::SettingsFor(EngineCode::LEVEL_COUNT - 1), "");
    }

  private:
    std::unique_ptr<Engine> engine_;
};

// Outcome from the server's point of view: 1 for a win, 0.5 for a draw, 0 for a loss. The default
// is a draw.
struct Result {
    double serverScore = 0.5;
    int plies = 0;
    std::string reason;
};

Result Play(const Options& options, int game) {
    Engine board;
    board.setBoard(kStart, 0);
    std::vector<std::string> moves;
    std::mt19937 random(options.seed * 1000003u + static_cast<unsigned>(game));
    while (static_cast<int>(moves.size()) < kOpeningPlies) {
        std::vector<std::string> quiet;
        for (const MoveStackItem& item : board.generateLegalMoves()) {
            const std::size_t before = PieceCount(board);
            board.makeMove(item.move);
            if (PieceCount(board) == before) quiet.push_back(Engine::moveToString(item.move));
            board.takeBack();
        }
        const std::string move = quiet[random() % quiet.size()];
        board.makeMove(board.moveFromString(move));
        moves.push_back(move);
    }
    const bool serverRed = game % 2 == 0;
    ServerSide server(options);
    std::unique_ptr<Side> opponent;
    if (options.opponent == "fsf") {
        opponent = std::make_unique<FsfSide>(options);
    } else {
        opponent = std::make_unique<BuiltInSide>();
    }
    std::map<std::string, int> seen;
    while (true) {
        const std::string fen = FenOf(board);
        const bool redToMove = board.GetSide() == ChineseChessAIAPI::RED;
        const bool serverToMove = redToMove == serverRed;
        if (++seen[fen] >= 3) return {0.5, static_cast<int>(moves.size()), "repetition"};
        if (static_cast<int>(moves.size()) >= options.maxPlies)
            return {0.5, static_cast<int>(moves.size()), "ply limit"};
        const std::vector<MoveStackItem> legal = board.generateLegalMoves();
        if (legal.empty())
            return {serverToMove ? 0.0 : 1.0, static_cast<int>(moves.size()), "no legal move"};
        const std::string move =
            serverToMove ? server.Move(fen, moves) : opponent->Move(fen, moves);
        bool isLegal = false;
        for (const MoveStackItem& item : legal)
            isLegal = isLegal || Engine::moveToString(item.move) == move;
        if (!isLegal)
            return {serverToMove ? 0.0 : 1.0, static_cast<int>(moves.size()),
                    std::string(serverToMove ? "server" : "opponent") + " gave \"" + move + "\""};
        board.makeMove(board.moveFromString(move));
        moves.push_back(move);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Options are read in pairs of name and value. Numbers out of range are pulled to the nearest
    // limit: "--threads 40" gives 16, and "--games x" gives 1, because atoi returns 0.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--port")
            options.port = std::atoi(value.c_str());
        else if (arg == "--cert")
            options.cert = value;
        else if (arg == "--level")
            options.level = value;
        else if (arg == "--opponent")
            options.opponent = value;
        else if (arg == "--games")
            options.games = std::clamp(std::atoi(value.c_str()), 1, 200);
        else if (arg == "--threads")
            options.threads = std::clamp(std::atoi(value.c_str()), 1, 16);
        else if (arg == "--seed")
            options.seed = static_cast<unsigned>(std::atoi(value.c_str()));
        else if (arg == "--movetime")
            options.movetime = std::clamp(std::atoi(value.c_str()), 10, 60000);
        else if (arg == "--skill")
            options.skill = std::clamp(std::atoi(value.c_str()), 0, 20);
        else if (arg == "--fsf")
            options.fsf = value;
        else if (arg == "--bots")
            options.bots = value;
        else if (arg == "--max-plies")
            options.maxPlies = std::clamp(std::atoi(value.c_str()), 10, 900);
        else {
            std::fprintf(stderr, "server-match: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (options.port <= 0 || options.cert.empty() ||
        (options.opponent != "fsf" && options.opponent != "builtin")) {
        std::fprintf(
            stderr,
            "usage: server-match --port P --cert CA.pem --level L --opponent fsf|builtin ...\n");
        return 2;
    }
    // Loaded once, before a game thread exists. With the fsf opponent the bots option has no
    // effect.
    if (options.opponent == "builtin") EngineCode::LoadBotTableFile(options.bots);

    std::atomic<int> next{0};
    std::mutex mutex;
    double score = 0;
    int wins = 0, draws = 0, losses = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < options.threads; ++t)
        threads.emplace_back([&] {
            // The atomic counter hands each game number to exactly one thread, and a thread that
            // finishes early simply takes the next. Even numbers give the server Red, so an even
            // number of games splits the colours equally.
            for (int game = next++; game < options.games; game = next++) {
                Result result;
                // An exception leaving a thread would terminate the whole program. Caught here,
                // for instance when a player cannot be set up, it costs one game, which is entered
                // as 0.5 so that wins, draws and losses still add up to the number of games.
                try {
                    result = Play(options, game);
                } catch (const std::exception& error) {
                    result = {0.5, 0, std::string("not played: ") + error.what()};
                }
                std::lock_guard lock(mutex);
                // Comparing doubles for equality works here because the score is only ever one of
                // the literals 0, 0.5 and 1, which are exact.
                score += result.serverScore;
                (result.serverScore == 1 ? wins : result.serverScore == 0 ? losses : draws)++;
                std::printf("game %d server %s %s plies %d (%s)\n", game,
                            game % 2 == 0 ? "red" : "black",
                            result.serverScore == 1   ? "win"
                            : result.serverScore == 0 ? "loss"
                                                      : "draw",
                            result.plies, result.reason.c_str());
                // Shows each result at once even when the output goes to a pipe or a file.
                std::fflush(stdout);
            }
        });
    // The threads use main's locals by reference, so they must end before those go away. After the
    // joins the totals are read without the mutex. Twelve wins, four draws and four losses print
    // as 14.0 / 20.
    for (std::thread& thread : threads)
        thread.join();
    std::printf("server level %s against %s: %.1f / %d (%d wins, %d draws, %d losses)\n",
                options.level.c_str(), options.opponent.c_str(), score, options.games, wins, draws,
                losses);
    return 0;
}
