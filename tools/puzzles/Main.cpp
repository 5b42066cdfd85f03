// Finds and checks the hard puzzles of the remote configuration.
// Usage: xq-puzzles verify <remote-config.json>
//        xq-puzzles bot <remote-config.json> <bots.json> [level]
//        xq-puzzles write <remote-config.json> <pack> <found-puzzles.txt>
//        xq-puzzles find [seed] [games] [min-mate] [max-mate] [max-winners]
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PuzzleCheck.h"
#include "PuzzleFinder.h"
#include "PuzzlePack.h"
#include "engine/EngineCode.h"
#include "helper/BoundedJson.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Exit status 2 marks a wrong call, apart from 1 for failed puzzles or errors.
int usage() {
    std::fprintf(stderr,
                 "usage: xq-puzzles verify <remote-config.json>\n"
                 "       xq-puzzles bot <remote-config.json> <bots.json> [level]\n"
                 "       xq-puzzles write <remote-config.json> <pack> <found-puzzles.txt>\n"
                 "       xq-puzzles find [seed] [games] [min-mate] [max-mate] [max-winners]\n");
    return 2;
}

// Prints one line per puzzle and carries on after a failure, so a single run shows all the bad
// ones.
int verify(const std::string& path) {
    const auto puzzles = puzzles::puzzlesFromConfig(puzzles::readJsonFile(path));
    int failures = 0;
    for (const puzzles::Puzzle& puzzle : puzzles) {
        const Clock::time_point start = Clock::now();
        puzzles::PuzzleVerdict verdict = puzzles::checkPuzzle(puzzle);
        const double seconds = secondsSince(start);
        // The grade is checked only once the puzzle itself holds, so an earlier problem is not
        // overwritten. The pack is the id without its last digit: puzzle 23 belongs to pack 2.
        if (verdict.ok) verdict.problem = puzzles::gradeProblem(puzzle.id / 10, verdict.mateLength);
        verdict.ok = verdict.problem.empty();
        std::printf("%3d pack %d %s mate-in-%d nodes %lld %.3f s %s %s\n", puzzle.id,
                    puzzle.id / 10, verdict.ok ? "ok  " : "FAIL", verdict.mateLength, verdict.nodes,
                    seconds, puzzle.fen.c_str(), verdict.problem.c_str());
        // Checking can be slow; flushing shows each result at once even when the output goes to a
        // pipe or file.
        std::fflush(stdout);
        if (!verdict.ok) ++failures;
    }
    std::printf("%zu puzzles, %d failed\n", puzzles.size(), failures);
    // A configuration without puzzles counts as a failure, so that an empty list cannot pass as
    // verified.
    return failures == 0 && !puzzles.empty() ? 0 : 1;
}

// Asks the bot of `level` for each puzzle's move and compares it with the Help's first move.
int bot(const std::string& configPath, const std::string& botsPath, int level) {
    EngineCode::LoadBotTableFile(botsPath);
    int misses = 0;
    const auto puzzles = puzzles::puzzlesFromConfig(puzzles::readJsonFile(configPath));
    for (const puzzles::Puzzle& puzzle : puzzles) {
        // helpMoves returns at least one element, even for an empty help text, so front() is
        // valid.
        const std::string expected = puzzles::helpMoves(puzzle.help).front();
        const Clock::time_point start = Clock::now();
        // The puzzle's text holds no side to move; " w" adds it, as checkPuzzle does.
        const std::string move = EngineCode::GetBestMove(puzzle.fen + " w", 0, level, "");
        const double seconds = secondsSince(start);
        const bool found = move == expected;
        if (!found) ++misses;
        std::printf("%3d level %d %s %s (help %s) %.2f s\n", puzzle.id, level,
                    found ? "finds" : "MISSES", move.c_str(), expected.c_str(), seconds);
        std::fflush(stdout);
    }
    std::printf("%zu puzzles, %d missed\n", puzzles.size(), misses);
    return misses == 0 ? 0 : 1;
}

// The quoted puzzle texts of a file of `find` lines, in order.
std::vector<std::string> foundTexts(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        // Takes the text between the first and last quote of a line. Lines with no quote, or with
        // just one (open equals close), are skipped.
        if (open != std::string::npos && close > open)
            texts.push_back(line.substr(open + 1, close - open - 1));
    }
    return texts;
}

// Writes the first ten puzzles of a `find` file as pack `pack` of the remote configuration,
// keeping the file's other members and their order.
int write(const std::string& configPath, int pack, const std::string& foundPath) {
    puzzles::readJsonFile(configPath);  // refuses a document the game could not read
    std::ifstream in(configPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The ordered JSON type keeps members in file order; the plain one would sort them by name.
    std::optional<nlohmann::ordered_json> read =
        Helper::BoundedJson::ParseOrdered(text.str(), configPath, error);
    if (!read) throw std::runtime_error(error);
    nlohmann::ordered_json config = std::move(*read);
    const std::vector<std::string> texts = foundTexts(foundPath);
    // Checked before the configuration is opened for writing, so too short a list leaves it
    // unchanged.
    if (texts.size() < 10) throw std::runtime_error(foundPath + " holds fewer than ten puzzles");
    nlohmann::ordered_json members;
    for (int i = 0; i < 10; ++i)
        members["Fen" + std::to_string(i)] = texts[static_cast<size_t>(i)];
    // The pack is stored as a string that itself holds JSON, with members Fen0 to Fen9, hence the
    // inner dump(). An existing pack of that number is replaced in place; a new one goes to the
    // end.
    config["Hard_FEN_Pack_" + std::to_string(pack)] = members.dump();
    // Opening with trunc empties the file, so this comes last: whatever throws above, such as a
    // parse error, leaves the old contents in place.
    std::ofstream(configPath, std::ios::trunc) << config.dump(2) << "\n";
    return 0;
}

// Arguments are taken by position, so setting a later one means giving those before it; the ones
// left out keep the defaults of FinderOptions. Text that is not a number makes stoi or stoul
// throw, which main reports.
int find(int argc, char** argv) {
    puzzles::FinderOptions options;
    if (argc > 2) options.seed = static_cast<unsigned>(std::stoul(argv[2]));
    if (argc > 3) options.games = std::stoi(argv[3]);
    if (argc > 4) options.minMate = std::stoi(argv[4]);
    if (argc > 5) options.maxMate = std::stoi(argv[5]);
    if (argc > 6) options.maxWinners = std::stoi(argv[6]);
    // Called for each puzzle found, so results are printed while the search goes on.
    puzzles::findPuzzles(options, [](const puzzles::FoundPuzzle& puzzle) {
        std::string line;
        for (const std::string& move : puzzle.line)
            line += (line.empty() ? "" : " ") + move;
        // The quotes matter: foundTexts cuts out what lies between them when `write` reads this
        // output back.
        std::printf("mate-in-%d winners=%d \"%s w - %s\"\n", puzzle.mateLength, puzzle.winners,
                    puzzle.fen.c_str(), line.c_str());
        std::fflush(stdout);
    });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    try {
        if (command == "verify" && argc == 3) return verify(argv[2]);
        // Level 7 is asked when none is given.
        if (command == "bot" && (argc == 4 || argc == 5))
            return bot(argv[2], argv[3], argc == 5 ? std::stoi(argv[4]) : 7);
        // A known command with the wrong number of arguments matches none of these tests and ends
        // in usage(); an exception from a command gives status 1.
        if (command == "write" && argc == 5) return write(argv[2], std::stoi(argv[3]), argv[4]);
        if (command == "find") return find(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xq-puzzles: %s\n", error.what());
        return 1;
    }
    return usage();
}
