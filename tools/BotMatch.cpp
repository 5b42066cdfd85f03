// Plays matches to measure the bot levels: levels against each other, against a random legal
// mover and against Debian's fairy-stockfish (when installed) at its skill levels.
//
//   bot-match [options] PAIR...      PAIR is A:B, each side L0..L7, random or fsf<skill 0..20>;
//                                    side A is the one measured
//   bot-match [options] --ladder     every level against the one below, L0 against the random
//                                    mover and fsf0, L7 against fsf10
//   bot-match [games] [threads] [first-level] [last-level]   neighbouring levels, as before
//
// --help (or -h) prints the usage. A game line names the winner by its pair name ("L7 wins").
// Options: --games N (a pair, default 20), --threads T (games at once, default 2), --seed S,
// --bots FILE (default the shipped bot table), --fsf PATH (default fairy-stockfish on PATH or
// in /usr/games), --movetime MS (fairy-stockfish's time a move, default 200).
//
// Every opening is the start position and four random quiet plies (no capture, no check) drawn
// from the seed, each played twice with the colours swapped. As in the game room, a side of ours
// may not start the third cycle of a forth-and-back shuffle (the move that would is banned);
// fairy-stockfish follows its own rules. A position on the board for the fourth time, or a game
// past 300 plies, is a draw. Prints one line per game, then a markdown table per pair with side
// A's score, wins/draws/losses and the median and longest time of its moves. A game that a side
// cannot play (fairy-stockfish not answering) counts for nobody and makes the exit status 1.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineCode.h"
#include "engine/EngineError.h"
#include "match/UciProcess.h"

using Engine = ChineseChessAIAPI::Engine;
using Api = ChineseChessAIAPI;

namespace {

const char* const START = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
constexpr int OPENING_PLIES = 4;
constexpr int MAX_PLIES = 300;

struct Player {
    enum Kind { LEVEL, RANDOM, FSF } kind = LEVEL;
    int value = 0;  // the level or the skill
    std::string Name() const {
        if (kind == RANDOM) return "random";
        if (kind == FSF) return "FSF skill " + std::to_string(value);
        return EngineCode::botNames[value] + " (L" + std::to_string(value) + ")";
    }
    // The name a pair uses on the command line: L7, random, fsf10.
    std::string ShortName() const {
        if (kind == RANDOM) return "random";
        std::string name = kind == FSF ? "fsf" : "L";
        return name.append(std::to_string(value));
    }
};

bool ParsePlayer(const std::string& text, Player& player) {
    if (text == "random") {
        player = {Player::RANDOM, 0};
        return true;
    }
    const auto number = [&](size_t from, int low, int high, int& out) {
        if (text.size() <= from || text.size() > from + 2) return false;
        for (size_t i = from; i < text.size(); ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        out = std::atoi(text.c_str() + from);
        return out >= low && out <= high;
    };
    if (text.rfind("fsf", 0) == 0 && number(3, 0, 20, player.value)) {
        player.kind = Player::FSF;
        return true;
    }
    if (text.rfind("L", 0) == 0 && number(1, 0, EngineCode::LEVEL_COUNT - 1, player.value)) {
        player.kind = Player::LEVEL;
        return true;
    }
    return false;
}

struct Pair {
    Player a, b;
};

struct Options {
    int games = 20;
    int threads = 2;
    uint32_t seed = 1;
    int movetime = 200;
    std::string bots = XQ_ASSET_DIR "/bots.json";
    std::string fsf;
    std::vector<Pair> pairs;
};

std::string FindFsf() {
    std::vector<std::string> folders;
    if (const char* path = std::getenv("PATH")) {
        std::string all = path;
        for (size_t at = 0; at <= all.size();) {
            const size_t end = std::min(all.find(':', at), all.size());
            folders.push_back(all.substr(at, end - at));
            at = end + 1;
        }
    }
    folders.push_back("/usr/games");
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "fairy-stockfish";
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

// Our move text (ranks 0..9) as fairy-stockfish's (ranks 1..10), and back.
std::string ToFsf(const std::string& move) {
    std::string out;
    out.push_back(move[0]);
    out.append(std::to_string(move[1] - '0' + 1));
    out.push_back(move[2]);
    out.append(std::to_string(move[3] - '0' + 1));
    return out;
}

std::string FromFsf(const std::string& move) {
    std::string out;
    size_t at = 0;
    for (int square = 0; square < 2; ++square) {
        if (at >= move.size() || move[at] < 'a' || move[at] > 'i') return "";
        out.push_back(move[at++]);
        int rank = 0, digits = 0;
        while (at < move.size() && move[at] >= '0' && move[at] <= '9' && digits < 2) {
            rank = rank * 10 + (move[at++] - '0');
            ++digits;
        }
        if (digits == 0 || rank < 1 || rank > 10) return "";
        out.push_back(static_cast<char>('0' + rank - 1));
    }
    return at == move.size() ? out : "";
}

std::string ToFen(const Engine& engine) {
    return engine.PlacementText() + (engine.GetSide() == Api::RED ? " w" : " b");
}

std::string Reversed(const std::string& move) {
    return move.substr(2, 2) + move.substr(0, 2);
}

// The game's repetition ban: after m0..m7 with m0=m4, m1=m5, m2=m6, m3=m7, m2 the reverse of m0
// and m3 the reverse of m1, the side to move (when not in check) may not play m0.
std::string RepetitionBan(const std::vector<std::string>& last, bool inCheck) {
    if (last.size() < 8 || inCheck) return "";
    const size_t o = last.size() - 8;
    for (size_t i = 0; i < 4; ++i)
        if (last[o + i] != last[o + i + 4]) return "";
    if (last[o + 2] != Reversed(last[o]) || last[o + 3] != Reversed(last[o + 1])) return "";
    return last[o];
}

// The referee's legal moves as text, without `ban`.
std::vector<std::string> LegalMoves(Engine& referee, const std::string& ban = "") {
    std::vector<std::string> moves;
    for (const MoveStackItem& item : referee.generateLegalMoves()) {
        const std::string text = Engine::moveToString(item.move);
        if (text != ban) moves.push_back(text);
    }
    return moves;
}

// Start plus OPENING_PLIES random quiet plies: no capture and no check.
std::vector<std::string> MakeOpening(uint32_t seed) {
    std::mt19937 random(seed);
    Engine referee;
    referee.setBoard(START, 0);
    std::vector<std::string> line;
    while (static_cast<int>(line.size()) < OPENING_PLIES) {
        std::vector<std::string> quiet;
        for (const MoveStackItem& item : referee.generateLegalMoves()) {
            if (Engine::getCaptureFlag(item.move)) continue;
            referee.makeMove(item.move);
            const int mover = referee.GetSide();
            if (!referee.isSquareAttacked(referee.GetKingSquare(mover), mover ^ 1))
                quiet.push_back(Engine::moveToString(item.move));
            referee.takeBack();
        }
        const std::string pick = quiet[random() % quiet.size()];
        referee.makeMove(referee.moveFromString(pick));
        line.push_back(pick);
    }
    return line;
}

// One side of a game: answers the move for a position.
class Side {
  public:
    Side(const Player& player, const Options& options, uint32_t seed)
        : player_(player), random_(seed), seed_(seed) {
        if (player.kind == Player::LEVEL) settings_ = EngineCode::SettingsFor(player.value);
        if (player.kind == Player::FSF) startFsf(options);
    }

    // The move text, or "" when the side fails.
    std::string Move(Engine& referee, const std::vector<std::string>& played,
                     const std::string& ban) {
        switch (player_.kind) {
            case Player::RANDOM: {
                const std::vector<std::string> moves = LegalMoves(referee, ban);
                return moves.empty() ? "" : moves[random_() % moves.size()];
            }
            case Player::FSF:
                return fsfMove(played);
            case Player::LEVEL:
                break;
        }
        return EngineCode::BestMoveWith(engine_, ToFen(referee), 0, settings_, ban,
                                        seed_ ^ static_cast<uint32_t>(played.size()));
    }
    std::string error;

  private:
    void startFsf(const Options& options) {
        fsf_ = UciProcess::Start(options.fsf, error);
        if (!fsf_) return;
        movetime_ = options.movetime;
        fsf_->Send("uci");
        std::string line;
        if (!fsf_->ReadUntil("uciok", 10000, line)) error = "fairy-stockfish did not answer uci";
        fsf_->Send("setoption name UCI_Variant value xiangqi");
        fsf_->Send("setoption name Threads value 1");
        fsf_->Send("setoption name Hash value 16");
        fsf_->Send("setoption name Skill Level value " + std::to_string(player_.value));
        fsf_->Send("ucinewgame");
        fsf_->Send("isready");
        if (!fsf_->ReadUntil("readyok", 10000, line)) error = "fairy-stockfish is not ready";
    }

    std::string fsfMove(const std::vector<std::string>& played) {
        if (!fsf_ || !error.empty()) return "";
        std::string position = "position startpos moves";
        for (const std::string& move : played)
            position.append(" ").append(ToFsf(move));
        fsf_->Send(position);
        fsf_->Send("go movetime " + std::to_string(movetime_));
        std::string line;
        if (!fsf_->ReadUntil("bestmove ", movetime_ + 10000, line)) return "";
        const std::string move = line.substr(9, line.find(' ', 9) - 9);
        return FromFsf(move);
    }

    Player player_;
    std::mt19937 random_;
    uint32_t seed_;
    EngineCode::BotSettings settings_;
    Engine engine_;
    std::unique_ptr<UciProcess> fsf_;
    int movetime_ = 200;
};

struct GameResult {
    int pair = 0, game = 0;
    bool aIsRed = true;
    bool failed = false;  // a side could not play: the game counts for nobody
    double aScore = 0.5;  // 1 win, 0.5 draw, 0 loss
    int plies = 0;
    std::string reason;
    std::vector<double> aMoveSeconds;
};

GameResult PlayGame(const Options& options, int pairIndex, int game) {
    const Pair& pair = options.pairs[pairIndex];
    GameResult result;
    result.pair = pairIndex;
    result.game = game;
    result.aIsRed = game % 2 == 0;
    const uint32_t gameSeed = options.seed * 1000003u + static_cast<uint32_t>(pairIndex) * 7919u +
                              static_cast<uint32_t>(game);
    const std::vector<std::string> opening = MakeOpening(options.seed * 7u + game / 2);
    Side a(pair.a, options, gameSeed), b(pair.b, options, gameSeed ^ 0x5bd1e995u);
    Side* sides[2] = {result.aIsRed ? &a : &b, result.aIsRed ? &b : &a};  // by colour
    if (!a.error.empty() || !b.error.empty()) {
        result.failed = true;
        result.reason = a.error + b.error;
        return result;
    }
    Engine referee;
    referee.setBoard(START, 0);
    std::vector<std::string> played;
    for (const std::string& text : opening) {
        referee.makeMove(referee.moveFromString(text));
        played.push_back(text);
    }
    std::map<std::string, int> seen;
    const auto lose = [&](int mover, const std::string& reason) {
        const bool aMoved = (mover == Api::RED) == result.aIsRed;
        result.aScore = aMoved ? 0 : 1;
        result.reason = reason;
        result.plies = static_cast<int>(played.size());
    };
    while (static_cast<int>(played.size()) < MAX_PLIES) {
        if (++seen[ToFen(referee)] >= 4) {
            result.reason = "repetition";
            result.plies = static_cast<int>(played.size());
            return result;
        }
        const int mover = referee.GetSide();
        if (LegalMoves(referee).empty()) {
            lose(mover, "mate");
            return result;
        }
        const bool inCheck = referee.isSquareAttacked(referee.GetKingSquare(mover), mover ^ 1) != 0;
        const bool aMoves = (mover == Api::RED) == result.aIsRed;
        const Player& moverPlayer = aMoves ? pair.a : pair.b;
        const std::string ban =
            moverPlayer.kind == Player::FSF ? "" : RepetitionBan(played, inCheck);
        const auto begin = std::chrono::steady_clock::now();
        const std::string answer = sides[mover]->Move(referee, played, ban);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (aMoves) result.aMoveSeconds.push_back(seconds);
        const std::vector<std::string> legal = LegalMoves(referee, ban);
        if (std::find(legal.begin(), legal.end(), answer) == legal.end()) {
            lose(mover, "illegal move (" + answer + ")");
            return result;
        }
        referee.makeMove(referee.moveFromString(answer));
        referee.loadMoves("");  // keeps the referee's search ply at the root
        played.push_back(answer);
    }
    result.plies = MAX_PLIES;
    result.reason = "300 plies";
    return result;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void PrintTable(const Options& options, const std::vector<GameResult>& results) {
    std::printf(
        "\n| pair (A vs B) | games | A's score | A's W/D/L | A's median move (s) | A's longest "
        "move (s) |\n|---|---|---|---|---|---|\n");
    for (size_t p = 0; p < options.pairs.size(); ++p) {
        int wins = 0, draws = 0, losses = 0, games = 0;
        std::vector<double> seconds;
        for (const GameResult& r : results) {
            if (r.pair != static_cast<int>(p) || r.failed) continue;
            ++games;
            (r.aScore == 1 ? wins : r.aScore == 0 ? losses : draws)++;
            seconds.insert(seconds.end(), r.aMoveSeconds.begin(), r.aMoveSeconds.end());
        }
        const double longest =
            seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end());
        std::printf("| %s vs %s | %d | %.1f%% | %d/%d/%d | %.2f | %.2f |\n",
                    options.pairs[p].a.Name().c_str(), options.pairs[p].b.Name().c_str(), games,
                    games ? 100.0 * (wins + 0.5 * draws) / games : 0, wins, draws, losses,
                    Median(seconds), longest);
    }
}

void AddLadder(std::vector<Pair>& pairs, int first, int last) {
    for (int level = first + 1; level <= last; ++level)
        pairs.push_back({{Player::LEVEL, level}, {Player::LEVEL, level - 1}});
}

bool AllNumbers(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* c = argv[i]; *c; ++c)
            if (*c < '0' || *c > '9') return false;
    return true;
}

constexpr const char* USAGE =
    "usage: bot-match [options] PAIR...      play the pairs; side A of A:B is the one measured\n"
    "       bot-match [options] --ladder     every level against the one below, L0 against\n"
    "                                        random and fsf0, L7 against fsf10\n"
    "       bot-match [games] [threads] [first-level] [last-level]\n"
    "                                        neighbouring levels (defaults 10 2 0 7)\n"
    "       bot-match                        the same with the defaults: 10 games a pair of\n"
    "                                        L1:L0 .. L7:L6, 2 at once\n"
    "       bot-match --help | -h            this text\n"
    "PAIR is A:B, each side L0..L7 (a bot level), random (a random legal mover) or fsf0..fsf20\n"
    "(fairy-stockfish at that skill), e.g. L7:fsf10 L3:random.\n"
    "options:\n"
    "  --games N      games a pair (default 20), half of them with A as Red\n"
    "  --threads T    games played at once (default 2)\n"
    "  --seed S       seed of the openings and the bots' choices (default 1)\n"
    "  --bots FILE    the bot table (default the shipped " XQ_ASSET_DIR
    "/bots.json)\n"
    "  --fsf PATH     fairy-stockfish (default fairy-stockfish on PATH or in /usr/games)\n"
    "  --movetime MS  fairy-stockfish's time a move (default 200)\n"
    "Prints one line per game and a table per pair; exits 1 when a game could not be played,\n"
    "2 on a bad command line.\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "bot-match: %s\n%s", problem.c_str(), USAGE);
    return 2;
}

bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A child engine that quits must not end the tool through a write to its closed pipe.
    std::signal(SIGPIPE, SIG_IGN);
    if (AsksForHelp(argc, argv)) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    Options options;
    if (AllNumbers(argc, argv)) {
        options.games = argc > 1 ? std::atoi(argv[1]) : 10;
        options.threads = argc > 2 ? std::atoi(argv[2]) : 2;
        AddLadder(options.pairs, argc > 3 ? std::atoi(argv[3]) : 0,
                  std::min(argc > 4 ? std::atoi(argv[4]) : 7, EngineCode::LEVEL_COUNT - 1));
    } else {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const bool hasValue = i + 1 < argc;
            if (arg == "--ladder") {
                AddLadder(options.pairs, 0, EngineCode::LEVEL_COUNT - 1);
                options.pairs.push_back({{Player::LEVEL, 0}, {Player::RANDOM, 0}});
                options.pairs.push_back({{Player::LEVEL, 0}, {Player::FSF, 0}});
                options.pairs.push_back({{Player::LEVEL, 7}, {Player::FSF, 10}});
            } else if (arg == "--games" && hasValue) {
                options.games = std::atoi(argv[++i]);
            } else if (arg == "--threads" && hasValue) {
                options.threads = std::atoi(argv[++i]);
            } else if (arg == "--seed" && hasValue) {
                options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
            } else if (arg == "--movetime" && hasValue) {
                options.movetime = std::atoi(argv[++i]);
            } else if (arg == "--bots" && hasValue) {
                options.bots = argv[++i];
            } else if (arg == "--fsf" && hasValue) {
                options.fsf = argv[++i];
            } else {
                const size_t colon = arg.find(':');
                Pair pair;
                if (colon == std::string::npos || !ParsePlayer(arg.substr(0, colon), pair.a) ||
                    !ParsePlayer(arg.substr(colon + 1), pair.b))
                    return Usage("not an option or a pair: " + arg);
                options.pairs.push_back(pair);
            }
        }
    }
    if (options.games < 1 || options.threads < 1 || options.movetime < 1)
        return Usage("games, threads and movetime must be positive");
    if (options.pairs.empty()) return Usage("no pair to play");
    try {
        EngineCode::LoadBotTableFile(options.bots);
        for (int level = 0; level < EngineCode::LEVEL_COUNT; ++level)
            EngineCode::SettingsFor(level);
    } catch (const engine::EngineError& error) {
        std::fprintf(stderr, "bot-match: %s\n", error.what());
        return 1;
    }
    if (options.fsf.empty()) options.fsf = FindFsf();
    if (!options.fsf.empty() && access(options.fsf.c_str(), X_OK) != 0) {
        std::printf("%s is not an executable program\n", options.fsf.c_str());
        options.fsf.clear();
    }
    const auto needsFsf = [](const Pair& p) {
        return p.a.kind == Player::FSF || p.b.kind == Player::FSF;
    };
    if (options.fsf.empty() && std::any_of(options.pairs.begin(), options.pairs.end(), needsFsf)) {
        std::printf(
            "fairy-stockfish is not installed (apt-get install fairy-stockfish, or --fsf PATH): "
            "the pairs against it are left out\n");
        std::erase_if(options.pairs, needsFsf);
        if (options.pairs.empty()) return 1;
    }

    struct Job {
        int pair, game;
    };
    std::vector<Job> jobs;
    // Slow pairs first would be better, but the order of the pairs is the caller's choice.
    for (int game = 0; game < options.games; ++game)
        for (int pair = 0; pair < static_cast<int>(options.pairs.size()); ++pair)
            jobs.push_back({pair, game});
    std::mutex lock;
    std::atomic<size_t> next{0};
    std::vector<GameResult> results;
    std::vector<std::thread> pool;
    for (int t = 0; t < options.threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                GameResult r = PlayGame(options, jobs[i].pair, jobs[i].game);
                const Pair& pair = options.pairs[r.pair];
                std::string outcome = r.failed ? "not played" : "draw";
                if (!r.failed && r.aScore != 0.5) {
                    outcome = (r.aScore == 1 ? pair.a : pair.b).ShortName();
                    // A bot against itself: which of the two.
                    if (pair.a.ShortName() == pair.b.ShortName())
                        outcome.append(r.aScore == 1 ? " (A)" : " (B)");
                    outcome.append(" wins");
                }
                const std::lock_guard<std::mutex> guard(lock);
                std::printf("%s (%s) vs %s game %d: %s after %d plies (%s)\n",
                            pair.a.Name().c_str(), r.aIsRed ? "red" : "black",
                            pair.b.Name().c_str(), r.game, outcome.c_str(), r.plies,
                            r.reason.c_str());
                std::fflush(stdout);
                results.push_back(std::move(r));
            }
        });
    }
    for (std::thread& thread : pool)
        thread.join();
    PrintTable(options, results);
    const bool anyFailed =
        std::any_of(results.begin(), results.end(), [](const GameResult& r) { return r.failed; });
    return anyFailed ? 1 : 0;
}
