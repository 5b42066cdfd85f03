#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Engine.h"

namespace engine_server {

// A fixed set of engines for checking requests (they load positions, never search), lent out
// one at a time: an engine's move buffer is large, so making one per request would leave every
// connection thread's allocator holding megabytes.
class ScratchEngines {
  public:
    class Lease {
      public:
        Lease(ScratchEngines& owner, std::unique_ptr<ChineseChessAIAPI::Engine> engine)
            : owner_(owner), engine_(std::move(engine)) {}
        ~Lease() { owner_.Return(std::move(engine_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ChineseChessAIAPI::Engine& operator*() const { return *engine_; }

      private:
        ScratchEngines& owner_;
        std::unique_ptr<ChineseChessAIAPI::Engine> engine_;
    };

    explicit ScratchEngines(int count);
    // Waits for a free engine.
    Lease Borrow();

  private:
    void Return(std::unique_ptr<ChineseChessAIAPI::Engine> engine);

    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<ChineseChessAIAPI::Engine>> free_;
};

}  // namespace engine_server
