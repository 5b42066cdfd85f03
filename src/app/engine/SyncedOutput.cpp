/*
 * Holds the lock through the flush, so lines never interleave.
 */
#include "app/engine/SyncedOutput.h"

namespace engine_cli {

void SyncedOutput::line(std::string_view text) {
    const std::lock_guard lock(mutex_);
    out_ << text << '\n' << std::flush;
}

}  // namespace engine_cli
