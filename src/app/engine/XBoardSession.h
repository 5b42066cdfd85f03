#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine/EngineOptions.h"
#include "app/engine/PositionSetup.h"
#include "app/engine/RepetitionGuard.h"
#include "app/engine/SearchWorker.h"
#include "app/engine/SessionLimits.h"
#include "app/engine/SyncedOutput.h"
#include "app/engine/XBoardClock.h"
#include "engine/Engine.h"

namespace engine_cli {

// The protocol mode after "xboard": XBoard's engine protocol, version 2, for its Xiangqi. The
// engine plays one side of a game the GUI keeps: it thinks on the SearchWorker while the
// reader goes on reading, so "?", ping, post and the clock commands are answered while it
// thinks, and plays its answer as "move <move>".
//
// Commands: xboard, protover N (answered with the feature lines), accepted/rejected, new,
// variant xiangqi, force, go, usermove <move> (or the move alone), setboard <FEN>, level,
// st, sd, time, otim (see XBoardClock), ping N, result, undo, remove, post/nopost, hard/easy,
// "?", analyze/exit/".", option Level=N / Hash=N, quit; random, computer, name, draw and ics
// are taken and change nothing. The engine does not ponder: hard is taken and thinking still
// happens only on its own move.
//
// Every search, own move or analysis, leaves out the moves the game's repetition rules forbid
// in the game played since new or setboard (see RepetitionGuard).
//
// Answers: "Illegal move: <move>" for a move that is not legal, "Error (<reason>): <command>"
// for any other bad or unknown command; either leaves everything as it was. An own move with
// no legal move answers the result ("0-1 {...}") instead of a move.
class XBoardSession {
  public:
    static constexpr std::string_view VARIANT = "xiangqi";

    XBoardSession(SyncedOutput& out, SearchWorker& worker, ChineseChessAIAPI::Engine& scratch,
                  const SessionLimits& limits);
    ~XBoardSession();
    XBoardSession(const XBoardSession&) = delete;
    XBoardSession& operator=(const XBoardSession&) = delete;

    // Handles one command line; returns false once it was quit.
    bool HandleLine(std::string_view line);
    // Ends any search and waits for it; its answer is not played.
    void EndSearch();

  private:
    using WordList = std::vector<std::string>;
    using Handler = void (XBoardSession::*)(const WordList&);

    static Handler HandlerFor(std::string_view command);

    void OnNothing(const WordList& words);
    void OnProtover(const WordList& words);
    void OnNew(const WordList& words);
    void OnVariant(const WordList& words);
    void OnForce(const WordList& words);
    void OnGo(const WordList& words);
    void OnUserMove(const WordList& words);
    void OnSetBoard(const WordList& words);
    void OnLevel(const WordList& words);
    void OnMoveTime(const WordList& words);
    void OnDepth(const WordList& words);
    void OnTime(const WordList& words);
    void OnOpponentTime(const WordList& words);
    void OnPing(const WordList& words);
    void OnResult(const WordList& words);
    void OnUndo(const WordList& words);
    void OnRemove(const WordList& words);
    void OnPost(const WordList& words);
    void OnNoPost(const WordList& words);
    void OnMoveNow(const WordList& words);
    void OnAnalyze(const WordList& words);
    void OnExit(const WordList& words);
    void OnOption(const WordList& words);

    void PlayUserMove(const std::string& move);
    void TakeBack(size_t plies);
    void UseGame(std::string fen, std::vector<std::string> moves);
    PositionSetup Game() const;
    void StartThinking();
    void StartAnalysis();
    void ResumeAnalysis(std::string_view line);
    SearchWorker::Job JobFor(int depth) const;
    void ApplyLevel(int level, SearchWorker::Job& job) const;
    void Answer(uint64_t search, const std::string& move);
    std::string NoMoveResult() const;
    bool Thinking() const;
    void Error(std::string_view reason, std::string_view command);

    SyncedOutput& out_;
    SearchWorker& worker_;
    // The game's current position, for checking moves while the worker searches a copy.
    ChineseChessAIAPI::Engine& scratch_;
    const SessionLimits& limits_;

    EngineOptions options_;
    XBoardClock clock_;
    // Seeds a weakened level's mistakes; drawn anew by every new.
    uint32_t gameSeed_ = std::random_device{}();
    std::string fen_;
    std::vector<std::string> moves_;
    // The game of fen_ and moves_, for the moves its repetition rules forbid.
    RepetitionGuard repetition_;
    bool force_ = false;
    int engineSide_ = 1;  // 0 Red, 1 Black
    bool analyzing_ = false;
    bool analysisRunning_ = false;
    std::atomic<bool> post_{false};

    // The search thread plays an own move's answer under this lock; the reader holds it to
    // look at the game while that search may be answering.
    mutable std::mutex mutex_;
    bool thinking_ = false;
    uint64_t searchCount_ = 0;  // the answer of any search but the last is not played
};

}  // namespace engine_cli
