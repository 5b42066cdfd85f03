#include "app/engine/XBoardSession.h"

#include <algorithm>
#include <exception>
#include <span>
#include <utility>

#include "app/engine/BotTableLocator.h"
#include "app/engine/EngineIdentity.h"
#include "app/engine/GameModeName.h"
#include "app/engine/GoCommand.h"
#include "app/engine/IntegerArgument.h"
#include "app/engine/LevelLimits.h"
#include "app/engine/MoveText.h"
#include "app/engine/QuotedText.h"
#include "app/engine/ThinkingLine.h"
#include "app/engine/UsageError.h"
#include "app/engine/Words.h"
#include "engine/EngineCode.h"

namespace engine_cli {

using Engine = ChineseChessAIAPI::Engine;

namespace {

constexpr size_t MAX_SHOWN = 200;
constexpr std::string_view NOT_NOW = "command not legal now: ";

// Outside text repeated in an answer: one line, control bytes as '?', cut when long.
std::string Shown(std::string_view text) {
    std::string shown(text.substr(0, MAX_SHOWN));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; },
        '?');
    if (text.size() > MAX_SHOWN) shown += "...";
    return shown;
}

// The one value of a command such as "sd 5".
const std::string& OnlyValue(const std::vector<std::string>& words) {
    if (words.size() != 2) throw UsageError(words[0] + " needs one value");
    return words[1];
}

}  // namespace

XBoardSession::XBoardSession(SyncedOutput& out, SearchWorker& worker, Engine& scratch,
                             const SessionLimits& limits)
    : out_(out), worker_(worker), scratch_(scratch), limits_(limits) {
    UseGame(std::string(PositionSetup::CLASSIC_START), {});
}

XBoardSession::~XBoardSession() {
    EndSearch();
}

XBoardSession::Handler XBoardSession::HandlerFor(std::string_view command) {
    static constexpr std::pair<std::string_view, Handler> HANDLERS[] = {
        {"xboard", &XBoardSession::OnNothing},    {"protover", &XBoardSession::OnProtover},
        {"accepted", &XBoardSession::OnNothing},  {"rejected", &XBoardSession::OnNothing},
        {"new", &XBoardSession::OnNew},           {"variant", &XBoardSession::OnVariant},
        {"force", &XBoardSession::OnForce},       {"go", &XBoardSession::OnGo},
        {"usermove", &XBoardSession::OnUserMove}, {"setboard", &XBoardSession::OnSetBoard},
        {"level", &XBoardSession::OnLevel},       {"st", &XBoardSession::OnMoveTime},
        {"sd", &XBoardSession::OnDepth},          {"time", &XBoardSession::OnTime},
        {"otim", &XBoardSession::OnOpponentTime}, {"ping", &XBoardSession::OnPing},
        {"result", &XBoardSession::OnResult},     {"undo", &XBoardSession::OnUndo},
        {"remove", &XBoardSession::OnRemove},     {"post", &XBoardSession::OnPost},
        {"nopost", &XBoardSession::OnNoPost},     {"hard", &XBoardSession::OnNothing},
        {"easy", &XBoardSession::OnNothing},      {"?", &XBoardSession::OnMoveNow},
        {"analyze", &XBoardSession::OnAnalyze},   {"exit", &XBoardSession::OnExit},
        {".", &XBoardSession::OnNothing},         {"option", &XBoardSession::OnOption},
        {"random", &XBoardSession::OnNothing},    {"computer", &XBoardSession::OnNothing},
        {"name", &XBoardSession::OnNothing},      {"draw", &XBoardSession::OnNothing},
        {"ics", &XBoardSession::OnNothing},
    };
    for (const auto& [name, handler] : HANDLERS)
        if (name == command) return handler;
    return nullptr;
}

bool XBoardSession::HandleLine(std::string_view line) {
    const WordList words = Words::split(line);
    if (words.empty()) return true;
    if (words[0] == "quit") {
        EndSearch();
        return false;
    }
    try {
        const Handler handler = HandlerFor(words[0]);
        if (handler != nullptr) {
            (this->*handler)(words);
        } else if (words.size() == 1 && MoveText::isWellFormed(words[0])) {
            PlayUserMove(words[0]);  // a GUI that does not send "usermove"
        } else {
            Error("unknown command", line);
        }
    } catch (const std::exception& failure) {
        Error(failure.what(), line);
    }
    ResumeAnalysis(line);
    return true;
}

// Analysis goes on from the position a command left, whether or not the command succeeded.
void XBoardSession::ResumeAnalysis(std::string_view line) {
    if (!analyzing_ || analysisRunning_) return;
    try {
        StartAnalysis();
    } catch (const std::exception& failure) {
        Error(failure.what(), line);
    }
}

void XBoardSession::OnNothing(const WordList&) {}

void XBoardSession::OnProtover(const WordList& words) {
    IntegerArgument::parse(OnlyValue(words), "protover", 1, 1'000'000);
    out_.line("feature done=0");
    out_.line("feature myname=\"" + EngineIdentity::NameAndVersion() + "\" variants=\"" +
              std::string(VARIANT) +
              "\" setboard=1 usermove=1 ping=1 sigint=0 sigterm=0 colors=0 time=1 reuse=1 "
              "analyze=1 san=0");
    for (const std::string& option : EngineOptions::describe(EngineOptions::Syntax::XBoard))
        out_.line(option);
    out_.line("feature done=1");
}

// The start position with Red to move; the engine plays Black, the clocks start over.
void XBoardSession::OnNew(const WordList&) {
    EndSearch();
    UseGame(std::string(PositionSetup::CLASSIC_START), {});
    force_ = false;
    engineSide_ = 1;
    clock_.NewGame();
    gameSeed_ = std::random_device{}();
}

void XBoardSession::OnVariant(const WordList& words) {
    if (OnlyValue(words) != VARIANT)
        throw UsageError("variant " + QuotedText::of(words[1]) + " is not played: only " +
                         std::string(VARIANT));
}

void XBoardSession::OnForce(const WordList&) {
    if (Thinking()) EndSearch();
    force_ = true;
}

// Plays the side to move from now on and thinks on its move.
void XBoardSession::OnGo(const WordList&) {
    if (analyzing_) throw UsageError(std::string(NOT_NOW) + "leave analysis with exit first");
    if (Thinking()) EndSearch();
    force_ = false;
    engineSide_ = scratch_.GetSide();
    StartThinking();
}

void XBoardSession::OnUserMove(const WordList& words) {
    if (words.size() != 2) throw UsageError("usermove needs one move");
    PlayUserMove(words[1]);
}

// Plays the opponent's move, then the engine's reply unless it is in force mode.
void XBoardSession::PlayUserMove(const std::string& move) {
    {
        const std::lock_guard lock(mutex_);
        if (thinking_)
            throw UsageError(std::string(NOT_NOW) + "the engine is thinking on its own move");
    }
    if (moves_.size() >= static_cast<size_t>(PositionSetup::MAX_MOVES))
        throw UsageError(std::string(NOT_NOW) + "the game has reached the " +
                         std::to_string(PositionSetup::MAX_MOVES) + " moves the engine keeps");
    int code = 0;
    try {
        code = MoveText::legalMove(scratch_, move);
    } catch (const UsageError&) {
        out_.line("Illegal move: " + Shown(move));
        return;
    }
    scratch_.makeMove(code);
    scratch_.loadMoves("");  // the next move is generated from the root again
    moves_.push_back(move);
    repetition_.Play(move);
    if (analyzing_) {
        EndSearch();
    } else if (!force_ && scratch_.GetSide() == engineSide_) {
        StartThinking();
    }
}

// setboard <FEN>: the GUI's FEN letters (H for the horse, E for the elephant) are read as ours.
void XBoardSession::OnSetBoard(const WordList& words) {
    const std::string fen = Words::join(words, 1, words.size());
    if (fen.empty()) throw UsageError("setboard needs a FEN");
    if (Thinking() || analysisRunning_) EndSearch();
    UseGame(fen, {});
}

void XBoardSession::OnLevel(const WordList& words) {
    clock_.SetLevel(std::span(words).subspan(1));
}

void XBoardSession::OnMoveTime(const WordList& words) {
    clock_.SetMoveTime(OnlyValue(words));
}

void XBoardSession::OnDepth(const WordList& words) {
    clock_.SetDepth(OnlyValue(words));
}

void XBoardSession::OnTime(const WordList& words) {
    clock_.SetEngineTime(OnlyValue(words));
}

void XBoardSession::OnOpponentTime(const WordList& words) {
    XBoardClock::CheckOpponentTime(OnlyValue(words));
}

// pong comes after the move the engine is thinking on, as every earlier command must be done.
void XBoardSession::OnPing(const WordList& words) {
    IntegerArgument::parse(OnlyValue(words), "ping", INT64_MIN, INT64_MAX);
    if (Thinking()) worker_.finish();
    out_.line("pong " + words[1]);
}

// result <1-0|0-1|1/2-1/2|*> [{comment}]: the game is over; the engine plays neither side.
void XBoardSession::OnResult(const WordList& words) {
    if (words.size() < 2) throw UsageError("result needs a result");
    const std::string& result = words[1];
    if (result != "1-0" && result != "0-1" && result != "1/2-1/2" && result != "*")
        throw UsageError("result must be 1-0, 0-1, 1/2-1/2 or *, not " + QuotedText::of(result));
    if (Thinking()) EndSearch();
    force_ = true;
}

void XBoardSession::OnUndo(const WordList&) {
    TakeBack(1);
}

void XBoardSession::OnRemove(const WordList&) {
    TakeBack(2);
}

void XBoardSession::TakeBack(size_t plies) {
    if (moves_.size() < plies)
        throw UsageError(std::string(NOT_NOW) + "the game has fewer than " + std::to_string(plies) +
                         " moves to take back");
    if (Thinking() || analysisRunning_) EndSearch();
    std::vector<std::string> moves(moves_.begin(), moves_.end() - static_cast<long>(plies));
    UseGame(fen_, std::move(moves));
}

void XBoardSession::OnPost(const WordList&) {
    post_ = true;
}

void XBoardSession::OnNoPost(const WordList&) {
    post_ = false;
}

// "?": the engine thinking on its move plays the best move found so far; otherwise nothing.
void XBoardSession::OnMoveNow(const WordList&) {
    if (Thinking()) worker_.stop();
}

void XBoardSession::OnAnalyze(const WordList&) {
    if (Thinking()) EndSearch();
    analyzing_ = true;
}

void XBoardSession::OnExit(const WordList&) {
    if (!analyzing_) throw UsageError(std::string(NOT_NOW) + "the engine is not analysing");
    EndSearch();
    analyzing_ = false;
}

// option NAME=VALUE for the options the handshake offers, Level and Hash.
void XBoardSession::OnOption(const WordList& words) {
    const std::string text = Words::join(words, 1, words.size());
    const size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    const std::string key = Words::lower(name);
    if (key != "level" && key != "hash") throw UsageError("unknown option " + QuotedText::of(name));
    if (equals == std::string::npos) throw UsageError("option " + name + " needs =<value>");
    EngineOptions next = options_;
    next.set(name, text.substr(equals + 1));
    if (next.level() && next.level() != options_.level()) {
        BotTableLocator::ensureLoaded();
        EngineCode::SettingsFor(*next.level());
    }
    options_ = next;
}

// Makes the FEN and moves the game when they load, else leaves the game as it was.
void XBoardSession::UseGame(std::string fen, std::vector<std::string> moves) {
    const PositionSetup next(fen, GameModeName::CLASSIC, moves);
    try {
        next.applyTo(scratch_);
    } catch (...) {
        if (!fen_.empty()) Game().applyTo(scratch_);
        throw;
    }
    fen_ = std::move(fen);
    moves_ = std::move(moves);
    repetition_.Reset(Game());
}

PositionSetup XBoardSession::Game() const {
    return {fen_, GameModeName::CLASSIC, moves_};
}

// The engine's own move: within st or its share of the clock, and the sd depth; the Level
// option bounds it further. Without any limit it plays the default level, as a plain UCI go.
void XBoardSession::StartThinking() {
    SearchWorker::Job job = JobFor(clock_.Depth().value_or(GoCommand::MAX_DEPTH));
    const auto budget = clock_.BudgetMs(static_cast<int>(moves_.size() / 2));
    job.budgetMs = budget.value_or(0);
    if (options_.level()) {
        ApplyLevel(*options_.level(), job);
    } else if (!budget && !clock_.Depth()) {
        ApplyLevel(EngineOptions::DEFAULT_LEVEL, job);
    }
    limits_.Apply(job);
    uint64_t search = 0;
    {
        const std::lock_guard lock(mutex_);
        search = ++searchCount_;
        thinking_ = true;
    }
    job.onBestMove = [this, search](const std::string& move) { Answer(search, move); };
    try {
        worker_.start(std::move(job));
    } catch (...) {
        const std::lock_guard lock(mutex_);
        thinking_ = false;
        throw;
    }
}

// Analysis searches at full strength until the position changes or exit; it plays nothing.
void XBoardSession::StartAnalysis() {
    SearchWorker::Job job = JobFor(clock_.Depth().value_or(GoCommand::MAX_DEPTH));
    job.hold = SearchWorker::Hold::UntilStop;
    limits_.Apply(job);
    {
        const std::lock_guard lock(mutex_);
        ++searchCount_;
    }
    job.onBestMove = [](const std::string&) {};
    worker_.start(std::move(job));
    analysisRunning_ = true;
}

SearchWorker::Job XBoardSession::JobFor(int depth) const {
    SearchWorker::Job job;
    job.position = Game();
    job.excluded = repetition_.Excluded();
    job.depth = depth;
    job.hashMb = std::min(options_.hashMb(), limits_.maxHashMb);
    job.onReport = [this](const engine::SearchReport& iteration) {
        if (post_) out_.line(ThinkingLine::Of(iteration));
    };
    return job;
}

void XBoardSession::ApplyLevel(int level, SearchWorker::Job& job) const {
    BotTableLocator::ensureLoaded();
    LevelLimits::narrow(EngineCode::SettingsFor(level), job);
    job.noiseSeed = gameSeed_;
}

// On the search thread: plays the answer of the engine's current own-move search.
void XBoardSession::Answer(uint64_t search, const std::string& move) {
    const std::lock_guard lock(mutex_);
    if (search != searchCount_ || !thinking_) return;
    thinking_ = false;
    if (move == "xxxx") {
        out_.line(NoMoveResult());
        return;
    }
    const int code = scratch_.moveFromString(move);
    // The worker searched this very position, so its move is legal here.
    if (code == 0 || !scratch_.makeMove(code)) {
        out_.line("resign");
        return;
    }
    scratch_.loadMoves("");
    moves_.push_back(move);
    repetition_.Play(move);
    out_.line("move " + move);
}

// The side to move has no legal move and loses, mated or not.
std::string XBoardSession::NoMoveResult() const {
    const int side = scratch_.GetSide();
    const bool mated = scratch_.isSquareAttacked(scratch_.GetKingSquare(side), side ^ 1);
    if (side == 0) return mated ? "0-1 {Black mates}" : "0-1 {Red cannot move}";
    return mated ? "1-0 {Red mates}" : "1-0 {Black cannot move}";
}

bool XBoardSession::Thinking() const {
    const std::lock_guard lock(mutex_);
    return thinking_;
}

void XBoardSession::EndSearch() {
    {
        const std::lock_guard lock(mutex_);
        ++searchCount_;
        thinking_ = false;
    }
    worker_.stop();
    worker_.finish();
    analysisRunning_ = false;
}

void XBoardSession::Error(std::string_view reason, std::string_view command) {
    out_.line("Error (" + Shown(reason) + "): " + Shown(command));
}

}  // namespace engine_cli
