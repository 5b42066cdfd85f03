#pragma once

#include <sqlite3.h>

#include <new>
#include <string>

// SQLite's own VFS with faults a test turns on, installed as the default VFS while it lives:
//   - every write, truncation and sync of any file (and every growth of the shared memory of
//     the write-ahead log) fails with one result code, as on a full disk (SQLITE_FULL), a
//     failing one (SQLITE_IOERR_WRITE) or a file system mounted read-only (SQLITE_READONLY);
//   - every lock a writer takes (of the file above a shared one, and the write-ahead log's
//     writer lock) is refused with SQLITE_BUSY, as while another process writes;
//   - a read-only folder: no file can be made or removed beside the store (no journal, no
//     shared memory), what the kernel refuses a user who is not root.
// Faults hold for files opened while the VFS lives and is armed (it is from the start; Arm(false)
// lets a store open cleanly first). Only one may live at a time. sqlite3 comes with xq_host.
class FaultVfs {
  public:
    enum class Kind { WritesFail, LocksBusy, ReadOnlyFolder };

    explicit FaultVfs(Kind kind, int code = SQLITE_FULL) {
        state_.base = sqlite3_vfs_find(nullptr);
        state_.kind = kind;
        state_.code = code;
        vfs_ = *state_.base;
        vfs_.zName = "xq-fault";
        vfs_.pNext = nullptr;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + state_.base->szOsFile;
        vfs_.pAppData = &state_;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(state_.base, 1);
    }
    void Arm(bool armed) { state_.armed = armed; }

    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

  private:
    struct State {
        sqlite3_vfs* base = nullptr;
        Kind kind = Kind::WritesFail;
        int code = SQLITE_FULL;
        bool armed = true;
    };
    // The wrapper's file: its methods first, then the real file of the base VFS.
    struct File {
        sqlite3_file file;
        State* state;
        std::string path;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static State* StateOf(sqlite3_vfs* vfs) { return static_cast<State*>(vfs->pAppData); }
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static const sqlite3_io_methods* RealMethods(sqlite3_file* file) {
        return Of(file)->Real()->pMethods;
    }
    static bool Exists(State* state, const char* name) {
        int found = 0;
        return state->base->xAccess(state->base, name, SQLITE_ACCESS_EXISTS, &found) == SQLITE_OK &&
               found != 0;
    }
    static bool Is(const State* state, Kind kind) { return state->armed && state->kind == kind; }
    static int WriteFault(sqlite3_file* file) {
        const State* state = Of(file)->state;
        return Is(state, Kind::WritesFail) ? state->code : SQLITE_OK;
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        State* state = StateOf(vfs);
        File* wrapper = Of(file);
        wrapper->file.pMethods = nullptr;
        if (Is(state, Kind::ReadOnlyFolder) && name != nullptr &&
            (flags & SQLITE_OPEN_MAIN_DB) == 0 && !Exists(state, name)) {
            return SQLITE_READONLY_DIRECTORY;
        }
        const int code = state->base->xOpen(state->base, name, wrapper->Real(), flags, outFlags);
        if (wrapper->Real()->pMethods == nullptr) return code;
        new (&wrapper->path) std::string(name != nullptr ? name : "");
        wrapper->state = state;
        wrapper->file.pMethods = &kMethods;
        return code;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        State* state = StateOf(vfs);
        if (Is(state, Kind::ReadOnlyFolder)) return SQLITE_IOERR_DELETE;
        return state->base->xDelete(state->base, name, syncDir);
    }

    static int Close(sqlite3_file* file) {
        const int code = RealMethods(file)->xClose(Of(file)->Real());
        using String = std::string;
        Of(file)->path.~String();
        return code;
    }
    static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        return RealMethods(file)->xRead(Of(file)->Real(), buffer, amount, offset);
    }
    static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
        if (const int fault = WriteFault(file); fault != SQLITE_OK) return fault;
        return RealMethods(file)->xWrite(Of(file)->Real(), buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        if (const int fault = WriteFault(file); fault != SQLITE_OK) return fault;
        return RealMethods(file)->xTruncate(Of(file)->Real(), size);
    }
    static int Sync(sqlite3_file* file, int flags) {
        if (const int fault = WriteFault(file); fault != SQLITE_OK) return fault;
        return RealMethods(file)->xSync(Of(file)->Real(), flags);
    }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
        return RealMethods(file)->xFileSize(Of(file)->Real(), size);
    }
    static int Lock(sqlite3_file* file, int level) {
        if (Is(Of(file)->state, Kind::LocksBusy) && level > SQLITE_LOCK_SHARED) return SQLITE_BUSY;
        return RealMethods(file)->xLock(Of(file)->Real(), level);
    }
    static int Unlock(sqlite3_file* file, int level) {
        return RealMethods(file)->xUnlock(Of(file)->Real(), level);
    }
    static int CheckReservedLock(sqlite3_file* file, int* out) {
        return RealMethods(file)->xCheckReservedLock(Of(file)->Real(), out);
    }
    static int FileControl(sqlite3_file* file, int op, void* arg) {
        return RealMethods(file)->xFileControl(Of(file)->Real(), op, arg);
    }
    static int SectorSize(sqlite3_file* file) {
        return RealMethods(file)->xSectorSize(Of(file)->Real());
    }
    static int DeviceCharacteristics(sqlite3_file* file) {
        return RealMethods(file)->xDeviceCharacteristics(Of(file)->Real());
    }
    static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
        const File* wrapper = Of(file);
        if (Is(wrapper->state, Kind::WritesFail)) return wrapper->state->code;
        if (Is(wrapper->state, Kind::ReadOnlyFolder) &&
            !Exists(wrapper->state, (wrapper->path + "-shm").c_str())) {
            return SQLITE_CANTOPEN;
        }
        return RealMethods(file)->xShmMap(Of(file)->Real(), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
        // Offset 0 is the write-ahead log's writer lock.
        if (Is(Of(file)->state, Kind::LocksBusy) && offset == 0 &&
            (flags & SQLITE_SHM_EXCLUSIVE) != 0 && (flags & SQLITE_SHM_LOCK) != 0) {
            return SQLITE_BUSY;
        }
        return RealMethods(file)->xShmLock(Of(file)->Real(), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { RealMethods(file)->xShmBarrier(Of(file)->Real()); }
    static int ShmUnmap(sqlite3_file* file, int deleteFlag) {
        return RealMethods(file)->xShmUnmap(Of(file)->Real(), deleteFlag);
    }
    static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        // No memory-mapped reads: every read goes through Read.
        *out = nullptr;
        (void)file;
        (void)offset;
        (void)amount;
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
        (void)file;
        (void)offset;
        (void)pointer;
        return SQLITE_OK;
    }

    static constexpr sqlite3_io_methods kMethods = {3,
                                                    &Close,
                                                    &Read,
                                                    &Write,
                                                    &Truncate,
                                                    &Sync,
                                                    &FileSize,
                                                    &Lock,
                                                    &Unlock,
                                                    &CheckReservedLock,
                                                    &FileControl,
                                                    &SectorSize,
                                                    &DeviceCharacteristics,
                                                    &ShmMap,
                                                    &ShmLock,
                                                    &ShmBarrier,
                                                    &ShmUnmap,
                                                    &Fetch,
                                                    &Unfetch};

    State state_;
    sqlite3_vfs vfs_{};
};
