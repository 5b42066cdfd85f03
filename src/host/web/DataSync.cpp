#include "host/web/DataSync.h"

#include <atomic>

extern "C" {
// The page's writer of the data directory to IndexedDB (WebLibrary.js).
void xq_sync_data();
// The C library's fsync, wrapped at link time (--wrap=fsync).
int __real_fsync(int fd);
int __wrap_fsync(int fd);
}

namespace host::web {
namespace {

std::atomic<bool>& Changed() {
    static std::atomic<bool> changed{false};
    return changed;
}

}  // namespace

void DataSync::NoteWrite() {
    Changed().store(true);
}

void DataSync::AfterFrame() {
    if (Changed().exchange(false)) xq_sync_data();
}

}  // namespace host::web

int __wrap_fsync(int fd) {
    const int result = __real_fsync(fd);
    host::web::DataSync::NoteWrite();
    return result;
}
