/*
 * Runs one engine search at a time on a worker task and lets its owner poll for the answer: Start
 * drops any earlier search, and Poll copies the finished task's result into the move or the error.
 */
#include "room/BotSearch.h"

#include <exception>
#include <utility>

#include "engine/EngineCode.h"
#include "host/scene/StopToken.h"

namespace room {

void BotSearch::Start(host::TaskRunner& tasks, std::string fen, int mode, int level,
                      std::vector<std::string> excludedMoves) {
    // Raises the old task's stop flag while its handle is still held.
    Abandon();
    read_ = false;
    move_.clear();
    error_.clear();
    task_ = tasks.Run([fen = std::move(fen), mode, level,
                       excluded = std::move(excludedMoves)](host::StopToken token) {
        // Abandoning the search and the scene ending both raise the token's flag.
        return EngineCode::GetBestMoveExcluding(fen, mode, level, excluded, token.Flag());
    });
}

void BotSearch::Abandon() {
    task_.RequestStop();
    task_ = {};
    read_ = false;
}

bool BotSearch::Poll() {
    if (!task_.IsDone()) return false;
    // Get() is called once per search; later polls keep the stored answer.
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

}  // namespace room
