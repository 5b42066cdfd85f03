#pragma once

namespace host::web {

// Keeps the data directory's IndexedDB copy up to date. Every durable write of the stores ends
// in fsync, which the browser build wraps to note that the data changed; after each frame the
// noted change is written to IndexedDB. The page also writes it when it is hidden or closed.
class DataSync {
  public:
    // Writes the data directory to IndexedDB if it changed since the last write.
    static void AfterFrame();
    // Notes a change (the fsync wrapper; any thread).
    static void NoteWrite();
};

}  // namespace host::web
