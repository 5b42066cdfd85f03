/*
 * Keeps each started routine in a heap entry and resumes it through its chain. Start and ResumeDue
 * both go through Run, and stopping goes through Finish, which destroys the coroutine frame but
 * leaves the entry listed. Compact erases finished entries separately, so the index loops can go
 * on while routines start or stop others.
 */
#include "host/scene/RoutineRunner.h"

#include <algorithm>
#include <utility>

#include "host/scene/Awaitables.h"
#include "host/scene/Clock.h"
#include "host/scene/Node.h"

namespace host {

namespace {

Routine DelayedCall(double seconds, TimeMode mode, std::function<void()> call) {
    if (mode == TimeMode::Scaled) {
        co_await WaitSeconds(seconds);
    } else {
        co_await WaitSecondsUnscaled(seconds);
    }
    if (call) call();
}

}  // namespace

RoutineRunner::RoutineRunner(const Clock& clock) : clock_(clock) {}

RoutineRunner::~RoutineRunner() {
    Close();
}

RoutineHandle RoutineRunner::Start(Routine routine, Node* owner) {
    if (closed_ || !routine.IsValid() || routine.IsDone()) return {};
    if (owner && owner->IsDestroyRequested()) return {};
    auto entry = std::make_unique<Entry>();
    // Ids begin at 1, as 0 marks an empty handle, and only grow, which keeps the list sorted for
    // FindEntry.
    entry->id = ++nextId_;
    entry->chain.clock = &clock_;
    entry->chain.current = routine.GetHandle();
    // The promise keeps a pointer into the entry. The entry is on the heap, so it stays put when
    // the vector grows.
    routine.GetHandle().promise().chain = &entry->chain;
    entry->routine = std::move(routine);
    entry->owner = owner;
    entry->hasOwner = owner != nullptr;
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    // An exception thrown before the first wait leaves Start here, and the caller gets no handle.
    Run(started);
    return RoutineHandle(started.id);
}

RoutineHandle RoutineRunner::Delay(float seconds, std::function<void()> call, TimeMode mode,
                                   Node* owner) {
    return Start(DelayedCall(seconds, mode, std::move(call)), owner);
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (Entry* entry = FindEntry(handle)) Finish(*entry);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const Entry* entry = FindEntry(handle);
    return entry && !entry->stopRequested;
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(),
        [](const std::unique_ptr<Entry>& e) { return !e->finished && !e->stopRequested; }));
}

void RoutineRunner::ResumeDue() {
    Compact();
    // Indexes, not iterators: routines may start others while they run.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished) continue;
        if (IsOrphaned(entry)) {
            Finish(entry);
        } else if (IsDue(entry)) {
            Run(entry);
        }
    }
    Compact();
}

void RoutineRunner::StopOrphaned() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.finished && IsOrphaned(entry)) Finish(entry);
    }
}

void RoutineRunner::StopAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->finished) Finish(*entries_[i]);
    }
}

void RoutineRunner::Close() {
    // Set before stopping, so destructors run by StopAll cannot start new routines.
    closed_ = true;
    StopAll();
    Compact();
}

void RoutineRunner::Run(Entry& entry) {
    entry.running = true;
    // Drops the wake test that has just passed; the next awaitable may set its own.
    entry.chain.ready = nullptr;
    // Runs frame after frame of the chain until one waits for a later frame or the routine
    // has ended: awaiting a routine, and a routine's end, only name the frame to run next.
    do {
        entry.chain.runNext = false;
        entry.chain.current.resume();
    } while (entry.chain.runNext);
    // Must be cleared before Finish, which only marks an entry that is still running.
    entry.running = false;
    const Routine::Handle top = entry.routine.GetHandle();
    if (top.done()) {
        // Copied out first, because Finish destroys the promise that holds it.
        const std::exception_ptr error = top.promise().error;
        Finish(entry);
        if (error) std::rethrow_exception(error);
    } else if (entry.stopRequested) {
        Finish(entry);
    }
}

void RoutineRunner::Finish(Entry& entry) {
    if (entry.finished) return;
    if (entry.running) {
        entry.stopRequested = true;  // destroyed when it next suspends
        return;
    }
    // Marked before the frame is destroyed, so a Stop or StopAll called from one of its
    // destructors finds nothing left to do.
    entry.finished = true;
    entry.chain.ready = nullptr;
    // Destroying the frame runs destructors of its locals, which may start or stop routines.
    Routine ended = std::move(entry.routine);
}

bool RoutineRunner::IsOrphaned(const Entry& entry) const {
    // An owner that was freed and one never given both read as null; this flag tells them apart.
    if (!entry.hasOwner) return false;
    const Node* owner = entry.owner.Get();
    return !owner || owner->IsDestroyRequested();
}

bool RoutineRunner::IsDue(const Entry& entry) const {
    // The frame check comes first, so the wake test is not called early. With notBeforeFrame 8 and
    // no test, the entry is not due in frame 7 and is due in frame 8.
    if (clock_.FrameCount() < entry.chain.notBeforeFrame) return false;
    return !entry.chain.ready || entry.chain.ready();
}

void RoutineRunner::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

RoutineRunner::Entry* RoutineRunner::FindEntry(RoutineHandle handle) const {
    if (!handle.IsValid()) return nullptr;
    // Finds the first id not below the wanted one. With ids 2, 5 and 9, looking for 4 lands on 5,
    // and the comparison below turns that into null.
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), handle.Id(),
                         [](const std::unique_ptr<Entry>& e, uint64_t id) { return e->id < id; });
    if (it == entries_.end() || (*it)->id != handle.Id() || (*it)->finished) return nullptr;
    return it->get();
}

}  // namespace host
