#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine_cli {

// The limits of one search as a UCI or UCCI "go" command gives them.
//   UCI:  go [ponder] [depth D] [movetime MS] [wtime MS btime MS [winc MS] [binc MS]
//            [movestogo N]] [infinite]
//   UCCI: go [ponder|draw] [depth D] [time T [movestogo N | increment I]
//            [opptime T2 [oppmovestogo N2 | oppincrement I2]]]
// UCCI times are seconds unless the option usemillisec is on; UCI times are milliseconds.
// "nodes", "mate" and "searchmoves" are refused: the engine limits a search only by depth
// and time.
class GoCommand {
  public:
    static constexpr int64_t MAX_MS = 10'000'000'000;  // about 115 days
    static constexpr int MAX_DEPTH = 64;

    // Reads the words after "go"; throws UsageError naming the first bad word.
    static GoCommand parse(std::span<const std::string> words, bool ucciMilliseconds);

    // The depth asked for, capped at MAX_DEPTH.
    std::optional<int> depth() const { return depth_; }
    std::optional<int64_t> moveTimeMs() const { return moveTimeMs_; }
    bool infinite() const { return infinite_; }
    bool ponder() const { return ponder_; }
    // No depth, move time, clock or "infinite": the caller picks the limits.
    bool unlimited() const;
    // The time to spend from the clock fields for the side to move (0 Red, 1 Black), by
    // TimeBudget; nullopt without a clock. Throws UsageError when the UCI clock gives no time
    // for that side.
    std::optional<int64_t> clockBudgetMs(int side) const;

  private:
    void read(const std::string& keyword, std::span<const std::string> words, size_t& i,
              bool ucciMilliseconds);

    std::optional<int> depth_;
    std::optional<int64_t> moveTimeMs_;
    bool infinite_ = false;
    bool ponder_ = false;
    std::optional<int64_t> redTimeMs_, blackTimeMs_, ownTimeMs_;
    int64_t redIncrementMs_ = 0, blackIncrementMs_ = 0, ownIncrementMs_ = 0;
    int movesToGo_ = 0;
};

}  // namespace engine_cli
