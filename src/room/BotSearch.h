#pragma once

#include <string>
#include <vector>

#include "host/scene/TaskRunner.h"
#include "host/scene/WorkerTask.h"

namespace room {

// The built-in engine's search for one bot turn, on a worker thread. The worker gets only the
// position text, the mode, the level and the moves it may not play. Abandoning the search raises
// the engine's stop flag, so the shared engine is free again within a few milliseconds, and its
// answer is dropped; a search is abandoned when this object goes away too.
class BotSearch {
  public:
    BotSearch() = default;
    ~BotSearch() { Abandon(); }
    BotSearch(const BotSearch&) = delete;
    BotSearch& operator=(const BotSearch&) = delete;

    // Abandons the search before, then starts this one.
    void Start(host::TaskRunner& tasks, std::string fen, int mode, int level,
               std::vector<std::string> excludedMoves);
    void Abandon();

    bool IsRunning() const { return task_.IsValid() && !task_.IsDone(); }
    // The search started last has delivered its answer or its failure.
    bool IsDone() const { return task_.IsDone(); }
    // After IsDone(): the move string ("xxxx" for none), or empty when the search failed, with
    // the reason in Error().
    const std::string& Move() const { return move_; }
    const std::string& Error() const { return error_; }

    // Reads the finished task's answer into Move() and Error(); true once done.
    bool Poll();

  private:
    host::WorkerTask<std::string> task_;
    bool read_ = false;
    std::string move_;
    std::string error_;
};

}  // namespace room
