#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine/EngineOptions.h"
#include "app/engine/GoCommand.h"
#include "app/engine/PositionSetup.h"
#include "app/engine/RepetitionGuard.h"
#include "app/engine/SearchWorker.h"
#include "app/engine/SessionLimits.h"
#include "app/engine/SyncedOutput.h"
#include "app/engine/XBoardSession.h"
#include "engine/Engine.h"

namespace engine_cli {

// The protocol mode: reads UCI or UCCI commands line by line and answers them; after
// "xboard" every later line goes to an XBoardSession, XBoard's engine protocol. Searches run
// on a SearchWorker while the reader goes on reading, so isready, stop and ponderhit are
// answered during a search. A bad command is answered with "info string error: ..." and
// changes nothing; so is a line longer than LineReader::MAX_BYTES, which is skipped.
//
// Commands: uci, ucci, isready, setoption (UCI "name <N> value <V>" or UCCI "<N> <V>"; see
// EngineOptions), ucinewgame, position startpos|fen <FEN> [moves ...] (startpos is the start
// of the current Mode), banmoves (the engine bans one move per search, so only the first is
// used), go (see GoCommand; a level set by the Level option bounds every go, and a go
// without limits plays that level or EngineOptions::DEFAULT_LEVEL), stop, ponderhit, quit
// (UCCI answers bye). Every go also leaves out the moves the game's repetition rules forbid in
// the Classic game of the position and its moves (see RepetitionGuard).
//
// Answers when the side to move has no move: "bestmove 0000" (UCI), "nobestmove" (UCCI).
// A search cut off before its first iteration ends still answers a legal move.
class ProtocolSession {
  public:
    enum class Protocol { Uci, Ucci };

    using Limits = SessionLimits;

    ProtocolSession(std::istream& in, std::ostream& out, Limits limits = {});
    ~ProtocolSession();
    ProtocolSession(const ProtocolSession&) = delete;
    ProtocolSession& operator=(const ProtocolSession&) = delete;

    // Reads commands until quit or the end of the input; then see finishInput.
    void run();
    // Handles one command line; returns false once it was quit.
    bool handleLine(std::string_view line);
    // The end of the input ends the session like quit, without UCCI's bye: a running search
    // is stopped at once and gives its answer.
    void finishInput();
    // Makes the session behave as a new one on the same streams and limits: a running search
    // is stopped and answers, then the protocol, options, position and bans are the first ones
    // again and the engines start over as new ones, keeping their memory.
    void reset();

  private:
    using WordList = std::vector<std::string>;
    using Handler = void (ProtocolSession::*)(const WordList&);

    static Handler handlerFor(std::string_view command);

    void onUci(const WordList& words);
    void onUcci(const WordList& words);
    void onXBoard(const WordList& words);
    void handshake(Protocol protocol, EngineOptions::Syntax syntax, std::string_view ok);
    void onIsReady(const WordList& words);
    void onSetOption(const WordList& words);
    void onNewGame(const WordList& words);
    void onPosition(const WordList& words);
    void onBanMoves(const WordList& words);
    void onGo(const WordList& words);
    void onStop(const WordList& words);
    void onPonderHit(const WordList& words);
    void quit();
    void refuseLongLine();

    void setOption(std::string_view name, std::string_view value);
    void changeMode(int mode);
    void usePosition(const PositionSetup& next);
    SearchWorker::Job jobFor(const WordList& words);
    void applyGoLimits(const GoCommand& go, SearchWorker::Job& job) const;
    void applyLevel(int level, SearchWorker::Job& job) const;
    void reportBestMove(Protocol protocol, const std::string& move);
    void error(std::string_view message);
    void info(std::string_view message);

    std::istream& in_;
    SyncedOutput out_;
    Limits limits_;
    Protocol protocol_ = Protocol::Uci;
    EngineOptions options_;
    // Seeds a weakened level's mistakes; drawn anew by every ucinewgame.
    uint32_t gameSeed_ = std::random_device{}();
    PositionSetup position_;
    std::vector<std::string> bans_;
    // The game of position_, for the moves its repetition rules forbid.
    RepetitionGuard repetition_;
    // The current position on the reader's side, for checking moves and the side to move
    // while the search engine is busy.
    std::unique_ptr<ChineseChessAIAPI::Engine> scratch_;
    SearchWorker worker_;  // it stops and joins before the members it reports to go
    // Set by "xboard"; destroyed first, it ends its search while the worker is still there.
    std::unique_ptr<XBoardSession> xboard_;
};

}  // namespace engine_cli
