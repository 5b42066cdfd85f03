#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine_cli {

// The time controls of an XBoard game and how long the engine may think on a move:
//   level MPS BASE INC  a clock of BASE (minutes, or min:sec) for every MPS moves (0: the
//                       whole game), INC seconds added after each move
//   st SECONDS          exactly that long for every move instead of a clock
//   sd DEPTH            a depth bound on top of either
//   time CS / otim CS   the engine's and the opponent's clock readings, in centiseconds
// Every setter throws UsageError naming the bad value, and then changes nothing.
class XBoardClock {
  public:
    static constexpr int MAX_DEPTH = 64;
    // Time a move under st leaves for the answer to reach the GUI.
    static constexpr int64_t ST_MARGIN_MS = 50;

    // The words after "level".
    void SetLevel(std::span<const std::string> words);
    void SetMoveTime(std::string_view seconds);
    void SetDepth(std::string_view depth);
    void SetEngineTime(std::string_view centiseconds);
    // Checks the opponent's reading; the engine's time management does not use it.
    static void CheckOpponentTime(std::string_view centiseconds);
    // A new game: no depth bound, and the clocks read the level's base again.
    void NewGame();

    std::optional<int> Depth() const { return depth_; }
    // The time for the engine's next move after `movesPlayed` of its own moves: st's, else the
    // clock's share by TimeBudget; nullopt when neither level nor st was given.
    std::optional<int64_t> BudgetMs(int movesPlayed) const;

  private:
    // "M" or "M:S" minutes (and seconds) as milliseconds; text after them is ignored, as the
    // protocol asks, so a later form such as "40+5" still reads its first period.
    static int64_t ParseBase(std::string_view text);
    // Seconds with an optional decimal fraction ("12", "0.5") as milliseconds.
    static int64_t ParseSeconds(std::string_view text, std::string_view what);
    static int64_t ParseCentiseconds(std::string_view text, std::string_view what);

    int movesPerPeriod_ = 0;
    std::optional<int64_t> baseMs_;
    int64_t incrementMs_ = 0;
    std::optional<int64_t> moveTimeMs_;
    std::optional<int> depth_;
    std::optional<int64_t> engineTimeMs_;
};

}  // namespace engine_cli
