// Finds and checks the hard puzzles of the remote configuration.
// Usage: xq-puzzles verify <remote-config.json>
//        xq-puzzles find [seed] [games] [min-mate] [max-mate] [max-winners]
#include <cstdio>
#include <exception>
#include <string>

#include "PuzzleCheck.h"
#include "PuzzleFinder.h"
#include "PuzzlePack.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: xq-puzzles verify <remote-config.json>\n"
                 "       xq-puzzles find [seed] [games] [min-mate] [max-mate] [max-winners]\n");
    return 2;
}

int verify(const std::string& path) {
    const auto puzzles = puzzles::puzzlesFromConfig(puzzles::readJsonFile(path));
    int failures = 0;
    for (const puzzles::Puzzle& puzzle : puzzles) {
        const puzzles::PuzzleVerdict verdict = puzzles::checkPuzzle(puzzle);
        std::printf("%3d %s mate-in-%d %s %s\n", puzzle.id, verdict.ok ? "ok  " : "FAIL",
                    verdict.mateLength, puzzle.fen.c_str(), verdict.problem.c_str());
        if (!verdict.ok) ++failures;
    }
    std::printf("%zu puzzles, %d failed\n", puzzles.size(), failures);
    return failures == 0 && !puzzles.empty() ? 0 : 1;
}

int find(int argc, char** argv) {
    puzzles::FinderOptions options;
    if (argc > 2) options.seed = static_cast<unsigned>(std::stoul(argv[2]));
    if (argc > 3) options.games = std::stoi(argv[3]);
    if (argc > 4) options.minMate = std::stoi(argv[4]);
    if (argc > 5) options.maxMate = std::stoi(argv[5]);
    if (argc > 6) options.maxWinners = std::stoi(argv[6]);
    puzzles::findPuzzles(options, [](const puzzles::FoundPuzzle& puzzle) {
        std::string line;
        for (const std::string& move : puzzle.line)
            line += (line.empty() ? "" : " ") + move;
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
        if (command == "find") return find(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xq-puzzles: %s\n", error.what());
        return 1;
    }
    return usage();
}
