#pragma once

#include <cstdint>

#include "app/engine/EngineOptions.h"
#include "app/engine/SearchWorker.h"
#include "engine/Engine.h"

namespace engine_cli {

// Bounds a protocol session applies to every search on top of what the commands ask; tests
// and fuzzing use them to keep searches short.
struct SessionLimits {
    int maxDepth = ChineseChessAIAPI::MAX_PLY;
    int64_t maxSearchMs = 0;  // 0 for no bound
    int maxHashMb = EngineOptions::MAX_HASH_MB;
    // Above 0: every search gets a table of this many entries, whatever the Hash option.
    int hashEntries = 0;
    // Nodes every search may count, 0 for no bound; unlike a deadline it ends a search at the
    // same point on every run.
    int64_t maxNodes = 0;

    // Narrows the job's depth, time, table and nodes to these bounds.
    void Apply(SearchWorker::Job& job) const;
};

}  // namespace engine_cli
