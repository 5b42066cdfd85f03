#include "app/engine/ProtocolSession.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/engine/BotTableLocator.h"
#include "app/engine/EngineIdentity.h"
#include "app/engine/GameModeName.h"
#include "app/engine/GoCommand.h"
#include "app/engine/LevelLimits.h"
#include "app/engine/LineReader.h"
#include "app/engine/MoveText.h"
#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"
#include "app/engine/Words.h"
#include "engine/EngineCode.h"

namespace engine_cli {

using Engine = ChineseChessAIAPI::Engine;

namespace {

// The index of the first word equal to `keyword` (any case) at or after `from`, else size.
size_t find(const std::vector<std::string>& words, std::string_view keyword, size_t from) {
    for (size_t i = from; i < words.size(); ++i)
        if (Words::lower(words[i]) == keyword) return i;
    return words.size();
}

}  // namespace

ProtocolSession::ProtocolSession(std::istream& in, std::ostream& out, Limits limits)
    : in_(in),
      out_(out),
      limits_(limits),
      scratch_(std::make_unique<Engine>()),
      worker_([this](const std::string& line) { out_.line(line); }) {
    // The scratch engine never searches: the smallest table will do.
    scratch_->SetHashEntries(Engine::MIN_HASH_ENTRIES);
    position_.applyTo(*scratch_);
    repetition_.Reset(position_);
}

ProtocolSession::~ProtocolSession() = default;

void ProtocolSession::run() {
    LineReader reader(in_);
    std::string line;
    for (auto read = reader.next(line); read != LineReader::Result::End; read = reader.next(line)) {
        if (read == LineReader::Result::TooLong) {
            refuseLongLine();
        } else if (!handleLine(line)) {
            return;
        }
    }
    finishInput();
}

// The GUI has gone: a search has no one left to wait for it, whatever its limits.
void ProtocolSession::finishInput() {
    if (xboard_) xboard_->EndSearch();
    worker_.stop();
    worker_.finish();
}

void ProtocolSession::reset() {
    xboard_.reset();
    worker_.reset();
    protocol_ = Protocol::Uci;
    options_ = EngineOptions{};
    position_ = PositionSetup{};
    bans_.clear();
    scratch_->Reset();
    position_.applyTo(*scratch_);
    repetition_.Reset(position_);
}

void ProtocolSession::refuseLongLine() {
    const std::string message =
        "the line is longer than " + std::to_string(LineReader::MAX_BYTES) + " bytes";
    if (xboard_) {
        out_.line("Error (" + message + "): the line was skipped");
        return;
    }
    error(message + ": it was skipped");
}

ProtocolSession::Handler ProtocolSession::handlerFor(std::string_view command) {
    static constexpr std::pair<std::string_view, Handler> HANDLERS[] = {
        {"uci", &ProtocolSession::onUci},
        {"ucci", &ProtocolSession::onUcci},
        {"xboard", &ProtocolSession::onXBoard},
        {"isready", &ProtocolSession::onIsReady},
        {"setoption", &ProtocolSession::onSetOption},
        {"ucinewgame", &ProtocolSession::onNewGame},
        {"position", &ProtocolSession::onPosition},
        {"banmoves", &ProtocolSession::onBanMoves},
        {"go", &ProtocolSession::onGo},
        {"stop", &ProtocolSession::onStop},
        {"ponderhit", &ProtocolSession::onPonderHit},
    };
    for (const auto& [name, handler] : HANDLERS)
        if (name == command) return handler;
    return nullptr;
}

bool ProtocolSession::handleLine(std::string_view line) {
    if (line.size() > LineReader::MAX_BYTES) {
        refuseLongLine();
        return true;
    }
    if (xboard_) return xboard_->HandleLine(line);
    const WordList words = Words::split(line);
    if (words.empty()) return true;
    const std::string command = Words::lower(words[0]);
    if (command == "quit") {
        quit();
        return false;
    }
    try {
        const Handler handler = handlerFor(command);
        if (handler == nullptr) throw UsageError("unknown command " + QuotedText::of(words[0]));
        (this->*handler)(words);
    } catch (const std::exception& failure) {
        error(failure.what());
    }
    return true;
}

void ProtocolSession::onUci(const WordList&) {
    handshake(Protocol::Uci, EngineOptions::Syntax::Uci, "uciok");
}

void ProtocolSession::onUcci(const WordList&) {
    handshake(Protocol::Ucci, EngineOptions::Syntax::Ucci, "ucciok");
}

// XBoard's protocol from here on: a search the UCI commands started answers first.
void ProtocolSession::onXBoard(const WordList&) {
    worker_.stop();
    worker_.finish();
    xboard_ = std::make_unique<XBoardSession>(out_, worker_, *scratch_, limits_);
}

// Both handshakes: the engine's name and author, its options in the protocol's syntax, and
// the protocol's ok word. Answers then follow the protocol that was greeted last.
void ProtocolSession::handshake(Protocol protocol, EngineOptions::Syntax syntax,
                                std::string_view ok) {
    protocol_ = protocol;
    out_.line("id name " + EngineIdentity::NameAndVersion());
    out_.line("id author " + std::string(EngineIdentity::AUTHOR));
    for (const std::string& line : EngineOptions::describe(syntax))
        out_.line(line);
    out_.line(ok);
}

void ProtocolSession::onIsReady(const WordList&) {
    out_.line("readyok");
}

// UCI: setoption name <N> [value <V>]; UCCI: setoption <N> [<V>].
void ProtocolSession::onSetOption(const WordList& words) {
    if (words.size() < 2) throw UsageError("setoption needs an option name");
    if (Words::lower(words[1]) != "name") {
        setOption(words[1], Words::join(words, 2, words.size()));
        return;
    }
    const size_t value = find(words, "value", 2);
    const std::string name = Words::join(words, 2, value);
    if (name.empty()) throw UsageError("setoption name needs an option name");
    setOption(name, Words::join(words, value + 1, words.size()));
}

void ProtocolSession::setOption(std::string_view name, std::string_view value) {
    EngineOptions next = options_;
    next.set(name, value);
    if (next.level() && next.level() != options_.level()) {
        BotTableLocator::ensureLoaded();
        EngineCode::SettingsFor(*next.level());
    }
    const bool modeChanged = next.mode() != options_.mode();
    options_ = next;
    if (modeChanged) changeMode(next.mode());
}

// The current position is read again in the new mode; when it does not load there, the
// session falls back to that mode's start position and says so.
void ProtocolSession::changeMode(int mode) {
    try {
        usePosition(position_.inMode(mode));
    } catch (const std::exception& failure) {
        usePosition(PositionSetup::startOf(mode));
        info("the position does not load in " + std::string(GameModeName::of(mode)) + " mode (" +
             failure.what() + "); using its start position");
    }
}

void ProtocolSession::onNewGame(const WordList&) {
    gameSeed_ = std::random_device{}();
    usePosition(PositionSetup::startOf(options_.mode()));
}

// position startpos [moves ...] | position fen <FEN> [moves ...]
void ProtocolSession::onPosition(const WordList& words) {
    if (words.size() < 2) throw UsageError("position needs startpos or fen");
    const std::string kind = Words::lower(words[1]);
    const size_t moves = find(words, "moves", 2);
    std::string fen;
    if (kind == "startpos") {
        if (moves != 2)
            throw UsageError("position startpos: unexpected word " + QuotedText::of(words[2]));
        fen = PositionSetup::startOf(options_.mode()).fen();
    } else if (kind == "fen") {
        fen = Words::join(words, 2, moves);
        if (fen.empty()) throw UsageError("position fen needs a FEN");
    } else {
        throw UsageError("position needs startpos or fen, not " + QuotedText::of(words[1]));
    }
    const size_t firstMove = std::min(moves + 1, words.size());
    usePosition(
        PositionSetup(fen, options_.mode(), WordList(words.begin() + firstMove, words.end())));
}

// Checks the position on the scratch engine and makes it current; a position that fails
// leaves the previous one in place. A new position drops the ban moves; its game is followed
// for the repetition rules.
void ProtocolSession::usePosition(const PositionSetup& next) {
    try {
        next.applyTo(*scratch_);
    } catch (...) {
        position_.applyTo(*scratch_);
        throw;
    }
    position_ = next;
    repetition_.Reset(position_);
    bans_.clear();
}

// banmoves m1 m2 ...: moves the next search must not play; each must be legal here.
void ProtocolSession::onBanMoves(const WordList& words) {
    WordList bans(words.begin() + 1, words.end());
    for (const std::string& move : bans)
        MoveText::legalMove(*scratch_, move);
    bans_ = std::move(bans);
}

void ProtocolSession::onGo(const WordList& words) {
    // A search that was stopped ends at its next clock poll; the new one waits for it.
    if (worker_.busy() && !worker_.stopping())
        throw UsageError("a search is already running: send stop first");
    SearchWorker::Job job = jobFor(words);
    if (bans_.size() > 1)
        info("the engine bans one move per search: only " + bans_[0] + " is banned");
    if (!bans_.empty()) job.excluded.push_back(bans_[0]);
    for (std::string& move : repetition_.Excluded())
        job.excluded.push_back(std::move(move));
    worker_.start(std::move(job));
    bans_.clear();
}

SearchWorker::Job ProtocolSession::jobFor(const WordList& words) {
    const GoCommand go = GoCommand::parse(std::span(words).subspan(1), options_.useMillisec());
    SearchWorker::Job job;
    job.position = position_;
    job.hashMb = std::min(options_.hashMb(), limits_.maxHashMb);
    applyGoLimits(go, job);
    limits_.Apply(job);
    const Protocol protocol = protocol_;
    job.onBestMove = [this, protocol](const std::string& move) { reportBestMove(protocol, move); };
    return job;
}

// Depth, deadline and hold from the go command, bounded by the bot level of the Level option
// when one is set. A go without limits plays that level, or the default level when none is
// set.
void ProtocolSession::applyGoLimits(const GoCommand& go, SearchWorker::Job& job) const {
    job.depth = go.depth().value_or(GoCommand::MAX_DEPTH);
    if (go.moveTimeMs()) {
        job.budgetMs = *go.moveTimeMs();
    } else {
        job.budgetMs = go.clockBudgetMs(scratch_->GetSide()).value_or(0);
    }
    if (go.infinite()) job.hold = SearchWorker::Hold::UntilStop;
    if (go.ponder()) job.hold = SearchWorker::Hold::UntilPonderHit;
    if (options_.level()) {
        applyLevel(*options_.level(), job);
    } else if (go.unlimited()) {
        applyLevel(EngineOptions::DEFAULT_LEVEL, job);
    }
}

// Bounds the job by the depth and time of a bot level.
void ProtocolSession::applyLevel(int level, SearchWorker::Job& job) const {
    BotTableLocator::ensureLoaded();
    LevelLimits::narrow(EngineCode::SettingsFor(level), job);
    job.noiseSeed = gameSeed_;
}

void ProtocolSession::onStop(const WordList&) {
    worker_.stop();
}

void ProtocolSession::onPonderHit(const WordList&) {
    if (!worker_.pondering()) throw UsageError("ponderhit: no pondering search is running");
    worker_.ponderHit();
}

void ProtocolSession::quit() {
    finishInput();
    if (protocol_ == Protocol::Ucci) out_.line("bye");
}

void ProtocolSession::reportBestMove(Protocol protocol, const std::string& move) {
    if (move != "xxxx") {
        out_.line("bestmove " + move);
    } else {
        out_.line(protocol == Protocol::Ucci ? "nobestmove" : "bestmove 0000");
    }
}

void ProtocolSession::error(std::string_view message) {
    std::string text(message);
    // One protocol line: control characters from outside text must not break it.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    out_.line("info string error: " + text);
}

void ProtocolSession::info(std::string_view message) {
    out_.line("info string " + std::string(message));
}

}  // namespace engine_cli
