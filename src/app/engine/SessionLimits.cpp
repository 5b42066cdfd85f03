/*
 * Caps depth and time but overwrites the job's table entries and node bound, so earlier values of
 * those are lost.
 */
#include "app/engine/SessionLimits.h"

#include <algorithm>

namespace engine_cli {

void SessionLimits::Apply(SearchWorker::Job& job) const {
    job.depth = std::min(job.depth, maxDepth);
    job.hashEntries = hashEntries;
    job.maxNodes = maxNodes;
    if (maxSearchMs <= 0) return;
    // A budget of 0 means no deadline, so a plain minimum would leave the job unbounded.
    job.budgetMs = job.budgetMs > 0 ? std::min(job.budgetMs, maxSearchMs) : maxSearchMs;
}

}  // namespace engine_cli
