#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// The moves of one game: the position it started from (as the board's position text) and every
// move played since, as coordinate move strings ("h2e2"), oldest first. The room keeps it in
// step with the board; the move list, record files and taking moves back read it.
class GameRecord {
  public:
    // Starts a new record from this position; the moves are cleared.
    void Reset(std::string startFen);
    void Push(std::string move);
    // Drops the newest move; false when there is none.
    bool PopBack();

    const std::string& StartFen() const { return startFen_; }
    const std::vector<std::string>& Moves() const { return moves_; }
    std::size_t Size() const { return moves_.size(); }
    bool Empty() const { return moves_.empty(); }

  private:
    std::string startFen_;
    std::vector<std::string> moves_;
};

}  // namespace game
