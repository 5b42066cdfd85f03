#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/Weak.h"
#include "host/scene/Routine.h"
#include "host/scene/RoutineHandle.h"

namespace host {

class Clock;
class Node;

// Runs the routines and delayed calls of a scene on the main thread.
//
// A started routine runs at once up to its first suspension, then is resumed by ResumeDue()
// once per frame when its wait is over, in the order the routines were started. A routine
// started with an owner node stops when that node is destroyed (at the latest before the node
// is freed); deactivating the node does not stop it. Stopping a routine destroys its coroutine
// frame; a routine that stops itself is destroyed at its next suspension. An exception thrown
// by a routine ends it and is thrown again from Start() or ResumeDue().
class RoutineRunner {
  public:
    explicit RoutineRunner(const Clock& clock);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Gives an empty handle, running nothing, for an empty routine, an owner that is being
    // destroyed, or a closed runner.
    RoutineHandle Start(Routine routine, Node* owner = nullptr);

    // Calls `call` once after `seconds` (at the earliest in the next frame), unless stopped.
    RoutineHandle Delay(float seconds, std::function<void()> call, TimeMode mode = TimeMode::Scaled,
                        Node* owner = nullptr);

    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Frame loop: resumes every routine whose wait is over and stops orphaned ones.
    void ResumeDue();
    // Stops the routines whose owner is gone or being destroyed.
    void StopOrphaned();
    void StopAll();
    // Stops everything and refuses new routines (the scene is ending).
    void Close();

  private:
    struct Entry {
        uint64_t id = 0;
        Routine routine;
        detail::RoutineChain chain;
        Weak<Node> owner;
        bool hasOwner = false;
        bool running = false;
        bool finished = false;
        bool stopRequested = false;
    };

    void Run(Entry& entry);
    void Finish(Entry& entry);
    bool IsOrphaned(const Entry& entry) const;
    bool IsDue(const Entry& entry) const;
    void Compact();
    Entry* FindEntry(RoutineHandle handle) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;  // in start order, so sorted by id
    uint64_t nextId_ = 0;
    bool closed_ = false;
};

}  // namespace host
