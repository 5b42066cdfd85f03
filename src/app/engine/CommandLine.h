#pragma once

#include <ostream>
#include <span>
#include <string>

namespace engine_cli {

// Runs the program's one-shot commands (search, perft, bestmove, bench, help).
class CommandLine {
  public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_BAD_INPUT = 1;  // a FEN, move or file the engine rejects
    static constexpr int EXIT_USAGE = 2;      // a malformed command line

    // `words` are the arguments after the program name. The answer goes to `out`, errors
    // (with the usage text for a malformed command line) to `err`; returns the exit code.
    static int run(std::span<const std::string> words, std::ostream& out, std::ostream& err);
    static std::string usage();

  private:
    static void dispatch(std::span<const std::string> words, std::ostream& out);
    static void search(std::span<const std::string> words, std::ostream& out);
    static void perft(std::span<const std::string> words, std::ostream& out);
    static void bestMove(std::span<const std::string> words, std::ostream& out);
    static void bench(std::span<const std::string> words, std::ostream& out);
};

}  // namespace engine_cli
