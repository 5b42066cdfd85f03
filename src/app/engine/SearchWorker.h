#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/engine/PositionSetup.h"
#include "engine/Engine.h"
#include "engine/SearchReport.h"

namespace engine_cli {

// Runs one search at a time on a search thread that lives as long as the worker, with a clock
// thread, also kept for the worker's lifetime, that raises the engine's stop signal when a
// search's deadline passes. Both threads are started by the first search that needs them and
// are handed each later search through the worker's mutex and condition variable, so a search
// costs no thread creation. The engine is touched only by the search thread while a search
// runs.
class SearchWorker {
  public:
    // When the answer of a search may be given.
    enum class Hold {
        None,            // as soon as the search ends
        UntilStop,       // only after stop (go infinite)
        UntilPonderHit,  // only after ponderhit or stop; the deadline starts at ponderhit
    };

    struct Job {
        PositionSetup position;
        int depth = 1;
        int64_t budgetMs = 0;  // time allowed, 0 for no deadline
        Hold hold = Hold::None;
        // Root moves the search must not play (a ban, and the moves the repetition rules
        // forbid); each must be a legal move of the position.
        std::vector<std::string> excluded;
        int hashMb = 16;
        // A table of this many entries instead of hashMb's, 0 for hashMb's; fuzzing and tests
        // give tiny searches a tiny table.
        int hashEntries = 0;
        // Nodes the search may count, 0 for no bound (see Engine::SetNodeLimit).
        int64_t maxNodes = 0;
        // The bot level's weakness (see BotWeakness), 0 for the search's own move, and the seed
        // of its mistakes.
        int weakness = 0;
        uint32_t noiseSeed = 0;
        // Whether the search is selective (see Engine::SetSelectiveSearch), as a level says.
        bool selective = false;
        // Receives the answer on the search thread: a move string, "xxxx" for none.
        std::function<void(const std::string&)> onBestMove;
        // Receives each finished iteration on the search thread; unset, the iteration goes to
        // the worker's info sink as its "info ..." line.
        std::function<void(const engine::SearchReport&)> onReport;
    };

    using LineSink = std::function<void(const std::string&)>;

    // `infoSink` receives the engine's "info ..." lines on the search thread.
    explicit SearchWorker(LineSink infoSink);
    ~SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // True from start() until the answer is handed to onBestMove.
    bool busy() const { return running_.load(); }
    bool pondering() const;
    // True while a search that was told to stop (or ran out of time) is still ending and
    // its answer is not held back.
    bool stopping() const;

    // Loads the job's position and starts the search; throws, starting nothing, when the
    // position or an excluded move does not load. Call when not busy() or stopping(): a search
    // that is ending is waited for first.
    void start(Job job);
    // Ends the running search at its next clock poll and releases a held answer.
    void stop();
    // Releases the answer of a pondering search and starts its deadline.
    void ponderHit();
    // Lets a search with limits run to its end, stops a held one, and waits until its answer
    // has been handed over. The threads stay for the next search; the destructor ends them.
    void finish();
    // Stops any search and waits for its end, then makes the worker behave as a new one: its engine
    // is reset (Engine::Reset), keeping its memory.
    void reset();

  private:
    using Clock = std::chrono::steady_clock;

    void startThreads(bool withClock);
    void serveSearches();
    void runSearch();
    void watchClock();
    std::string answerFor(int move);
    void waitIdle();

    std::unique_ptr<ChineseChessAIAPI::Engine> engine_;
    LineSink infoSink_;
    Job job_;

    std::atomic<bool> stopSignal_{false};
    std::atomic<bool> running_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool held_ = false;
    bool searchDone_ = true;
    std::optional<Clock::time_point> deadline_;
    // A job waits for the search thread to take it.
    bool jobPending_ = false;
    // From start() until the search thread has handed the answer to onBestMove and returned.
    bool active_ = false;
    // Counts the searches started, so the clock never stops a search for another's deadline.
    uint64_t searchCount_ = 0;
    // Tells the threads to end; set only by the destructor.
    bool quit_ = false;

    std::thread clockThread_;
    std::thread searchThread_;
};

}  // namespace engine_cli
