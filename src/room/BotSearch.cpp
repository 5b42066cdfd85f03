/*
 * Runs an engine search on a worker task and hands its answer to the side that polls. Each Start
 * makes a new stop flag shared with the worker, so the flag raised for an old search cannot stop
 * the next one.
 */
#include "room/BotSearch.h"

#include <exception>
#include <stop_token>
#include <utility>

#include "engine/EngineCode.h"

void BotSearch::Start(host::TaskRunner& tasks, std::string fen, int mode, int level,
                      std::string banMove) {
    Abandon();
    stop_ = std::make_shared<std::atomic<bool>>(false);
    read_ = false;
    move_.clear();
    error_.clear();
    task_ = tasks.Run([stop = stop_, fen = std::move(fen), mode, level,
                       banMove = std::move(banMove)](std::stop_token token) {
        // The scene ending stops its tasks through their tokens.
        const std::stop_callback onStop(token, [&stop] { stop->store(true); });
        return EngineCode::GetBestMove(fen, mode, level, banMove, *stop);
    });
}

void BotSearch::Abandon() {
    if (stop_) stop_->store(true);
    stop_.reset();
    task_ = {};
    read_ = false;
}

bool BotSearch::Poll() {
    if (!task_.IsDone()) return false;
    // The result is fetched once; later polls just answer true. An exception becomes an empty move
    // with its text in error_.
    if (!read_) {
        read_ = true;
        try {
            move_ = task_.Get();
        } catch (const std::exception& error) {
            move_.clear();
            error_ = error.what();
        } catch (...) {
            move_.clear();
            error_ = "the search failed";
        }
    }
    return true;
}
