/*
 * Lends engines from a fixed list. Borrow blocks on returned_ while free_ is empty, and the
 * lease's destructor hands the engine to Return, which wakes one waiter.
 */
#include "app/server/ScratchEngines.h"

#include <utility>

namespace engine_server {

ScratchEngines::ScratchEngines(int count) {
    for (int i = 0; i < count; ++i)
        free_.push_back(std::make_unique<ChineseChessAIAPI::Engine>());
}

ScratchEngines::Lease ScratchEngines::Borrow() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !free_.empty(); });
    std::unique_ptr<ChineseChessAIAPI::Engine> engine = std::move(free_.back());
    free_.pop_back();
    // Built directly in the caller's object, since a Lease can be neither copied nor moved.
    return Lease(*this, std::move(engine));
}

void ScratchEngines::Return(std::unique_ptr<ChineseChessAIAPI::Engine> engine) {
    {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(engine));
    }
    returned_.notify_one();
}

}  // namespace engine_server
