// Plays matches between neighbouring bot levels to tune the bot table.
// Usage: bot-match [games-per-pair] [threads] [first-level] [last-level]
// Each pair plays from varied openings with both colours. As in the game room, a side may not
// start the third cycle of a forth-and-back shuffle (the move that would is banned). A position
// that stands on the board for the fourth time, or a game that passes 300 plies, is a draw.
// Prints one line per game and a table per pair.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineCode.h"

using Engine = ChineseChessAIAPI::Engine;
using Api = ChineseChessAIAPI;

namespace {

const char* const START = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

const std::vector<std::vector<std::string>> OPENINGS = {
    {"h2e2", "h9g7"}, {"b2e2", "b9c7"},         {"c3c4", "g6g5"}, {"h0g2", "h9g7"},
    {"c0e2", "h7e7"}, {"g3g4", "c6c5", "b0c2"}, {"h2e2", "b7e7"}, {"b2d2", "h9g7", "b0c2"},
};

std::string toFen(const Engine& engine) {
    return engine.placementText() + (engine.getSide() == Api::RED ? " w" : " b");
}

// The move reversed: "h2e2" becomes "e2h2".
std::string reversed(const std::string& move) {
    return move.substr(2, 2) + move.substr(0, 2);
}

// The game's repetition ban: after m0..m7 with m0=m4, m1=m5, m2=m6, m3=m7, m2 the reverse of m0
// and m3 the reverse of m1, the side to move (when not in check) may not play m0.
std::string repetitionBan(const std::vector<std::string>& last, bool inCheck) {
    if (last.size() != 8 || inCheck) return "";
    for (int i = 0; i < 4; ++i)
        if (last[i] != last[i + 4]) return "";
    if (last[2] != reversed(last[0]) || last[3] != reversed(last[1])) return "";
    return last[0];
}

struct GameResult {
    int redLevel, blackLevel, opening;
    double redScore;  // 1 win, 0.5 draw, 0 loss
    int plies;
    std::string reason;
    double slowestMove[2];  // seconds, per colour
};

GameResult playGame(int redLevel, int blackLevel, int opening) {
    Engine referee, red, black;
    referee.setBoard(START, 0);
    GameResult result{redLevel, blackLevel, opening, 0.5, 0, "300 plies", {0, 0}};
    for (const std::string& text : OPENINGS[opening]) {
        referee.makeMove(referee.moveFromString(text));
    }
    std::map<std::string, int> seen;
    std::vector<std::string> last(OPENINGS[opening]);
    if (last.size() > 8) last.erase(last.begin(), last.end() - 8);
    const EngineCode::BotSettings settings[2] = {EngineCode::SettingsFor(redLevel),
                                                 EngineCode::SettingsFor(blackLevel)};
    for (int ply = static_cast<int>(OPENINGS[opening].size()); ply < 300; ++ply) {
        const std::string fen = toFen(referee);
        if (++seen[fen] >= 4) {
            result.reason = "repetition";
            result.plies = ply;
            return result;
        }
        const int mover = referee.getSide();
        if (referee.generateLegalMoves().empty()) {
            result.redScore = mover == Api::RED ? 0 : 1;
            result.reason = "mate";
            result.plies = ply;
            return result;
        }
        const bool inCheck = referee.isSquareAttacked(referee.getKingSquare(mover), mover ^ 1) != 0;
        const std::string ban = repetitionBan(last, inCheck);
        const auto begin = std::chrono::steady_clock::now();
        const std::string answer =
            EngineCode::BestMoveWith(mover == Api::RED ? red : black, fen, 0, settings[mover], ban);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        result.slowestMove[mover] = std::max(result.slowestMove[mover], seconds);
        const int move = referee.moveFromString(answer);
        if (move == 0 || !referee.makeMove(move)) {
            result.redScore = mover == Api::RED ? 0 : 1;
            result.reason = "no move (" + answer + ")";
            result.plies = ply;
            return result;
        }
        referee.loadMoves("");  // keeps the ply counters of the referee at the root
        last.push_back(answer);
        if (last.size() > 8) last.erase(last.begin());
    }
    result.plies = 300;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int gamesPerPair = argc > 1 ? std::atoi(argv[1]) : 10;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
    const int first = argc > 3 ? std::atoi(argv[3]) : 0;
    const int last = argc > 4 ? std::atoi(argv[4]) : 7;
    EngineCode::LoadBotTableFile(XQ_ASSET_DIR "/bots.json");

    struct Job {
        int weak, game;
    };
    std::vector<Job> jobs;
    for (int weak = first; weak < last; ++weak)
        for (int game = 0; game < gamesPerPair; ++game)
            jobs.push_back({weak, game});

    std::mutex lock;
    std::atomic<size_t> next{0};
    std::vector<GameResult> results;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                const Job job = jobs[i];
                const int opening = (job.game / 2) % static_cast<int>(OPENINGS.size());
                const bool strongIsRed = job.game % 2 == 0;
                const int redLevel = strongIsRed ? job.weak + 1 : job.weak;
                const int blackLevel = strongIsRed ? job.weak : job.weak + 1;
                GameResult r = playGame(redLevel, blackLevel, opening);
                std::lock_guard<std::mutex> guard(lock);
                std::printf(
                    "red L%d vs black L%d opening %d: %s after %d plies (%s); slowest "
                    "%.2fs/%.2fs\n",
                    r.redLevel, r.blackLevel, r.opening,
                    r.redScore == 1   ? "1-0"
                    : r.redScore == 0 ? "0-1"
                                      : "1/2",
                    r.plies, r.reason.c_str(), r.slowestMove[0], r.slowestMove[1]);
                std::fflush(stdout);
                results.push_back(r);
            }
        });
    }
    for (auto& thread : pool)
        thread.join();

    std::printf(
        "\n| pair | games | stronger wins | draws | stronger losses | stronger score | slowest "
        "move of stronger (s) |\n|---|---|---|---|---|---|---|\n");
    for (int weak = first; weak < last; ++weak) {
        int wins = 0, draws = 0, losses = 0, games = 0;
        double slowest = 0;
        for (const GameResult& r : results) {
            const bool strongIsRed = r.redLevel == weak + 1 && r.blackLevel == weak;
            const bool strongIsBlack = r.blackLevel == weak + 1 && r.redLevel == weak;
            if (!strongIsRed && !strongIsBlack) continue;
            ++games;
            const double score = strongIsRed ? r.redScore : 1 - r.redScore;
            if (score == 1)
                ++wins;
            else if (score == 0)
                ++losses;
            else
                ++draws;
            slowest = std::max(slowest, r.slowestMove[strongIsRed ? 0 : 1]);
        }
        std::printf("| %s (L%d) vs %s (L%d) | %d | %d | %d | %d | %.1f%% | %.2f |\n",
                    EngineCode::botNames[weak + 1].c_str(), weak + 1,
                    EngineCode::botNames[weak].c_str(), weak, games, wins, draws, losses,
                    games ? 100.0 * (wins + 0.5 * draws) / games : 0, slowest);
    }
}
