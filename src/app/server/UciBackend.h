#pragma once

#include <memory>
#include <string>

#include "app/server/EngineBackend.h"
#include "app/server/ServerConfig.h"
#include "app/server/UciMoveText.h"
#include "app/server/UciProcess.h"
#include "engine/Engine.h"

namespace engine_server {

// A UCI Xiangqi engine as one worker's child process: started (uci, the configured options,
// isready) on the first request and again after it crashed or hung. A search that runs past
// its time by more than the configured grace, or a child that ends, kills the child and throws
// BackendFailure; the next request starts a fresh one.
class UciBackend : public EngineBackend {
  public:
    explicit UciBackend(UciSettings settings);
    std::string BestMove(const EngineRequest& request, const LevelSettings& level, int capMs,
                         const std::atomic<bool>& stop) override;

    // The child's process id, or -1 while none runs (tests).
    int ChildPid() const { return child_ ? child_->Pid() : -1; }

  private:
    void Start();
    std::string GoCommand(const EngineRequest& request, const LevelSettings& level, int capMs);
    // Waits for a line starting with `word`; kills the child and throws on timeout or end.
    std::string Await(std::string_view word, UciProcess::Clock::time_point deadline,
                      const std::atomic<bool>* stop);
    [[noreturn]] void Fail(const std::string& problem);

    UciSettings settings_;
    UciMoveText moves_;
    std::unique_ptr<UciProcess> child_;
    std::unique_ptr<ChineseChessAIAPI::Engine> scratch_;
};

}  // namespace engine_server
