/*
 * Answers a request by talking UCI with a child engine and checking the reply against the rules.
 * BestMove loads the position into scratch_, starts a child when none is usable, sends the
 * position and the go line and waits for bestmove. GoCommand and the final check both take the
 * legal moves from scratch_, so the board must be set before either. Fail drops the child before
 * it throws, so a late answer to one request cannot be read as the answer to the next.
 */
#include "app/server/UciBackend.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/MoveStackItem.h"

namespace engine_server {

namespace {

using Clock = UciProcess::Clock;
using std::chrono::milliseconds;

constexpr int kClassic = 0;
constexpr std::string_view kNoMove = "xxxx";

// The word between the first and the second space: "bestmove h3e3 ponder h10g8" gives h3e3, a bare
// "bestmove" gives nothing. The result points into the caller's text and must not outlive it.
std::string_view SecondWord(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {};
    line.remove_prefix(space + 1);
    return line.substr(0, line.find(' '));
}

}  // namespace

UciBackend::UciBackend(UciSettings settings)
    : settings_(std::move(settings)),
      moves_(settings_.rankBase),
      scratch_(std::make_unique<ChineseChessAIAPI::Engine>()) {}

void UciBackend::Fail(const std::string& problem) {
    child_.reset();
    throw BackendFailure(problem);
}

void UciBackend::Start() {
    child_ = std::make_unique<UciProcess>(settings_.command);
    // One deadline covers both waits, so the whole handshake gets startMs, not each half. The
    // options go out before isready; readyok then shows that the engine has worked through them.
    const auto deadline = Clock::now() + milliseconds(settings_.startMs);
    child_->WriteLine("uci");
    Await("uciok", deadline, nullptr);
    for (const auto& [name, value] : settings_.options)
        child_->WriteLine("setoption name " + name + " value " + value);
    child_->WriteLine("isready");
    Await("readyok", deadline, nullptr);
}

std::string UciBackend::Await(std::string_view word, Clock::time_point deadline,
                              const std::atomic<bool>* stop) {
    bool stopSent = false;
    while (true) {
        // Short reads, so a raised stop flag is passed on within a few milliseconds.
        const auto slice = std::min(deadline, Clock::now() + milliseconds(20));
        const std::optional<std::string> line = child_->ReadLine(slice);
        if (line) {
            // The word must stand alone or be followed by a space; other lines, such as the info
            // lines of a search, are dropped.
            if (*line == word || line->starts_with(std::string(word) + " ")) return *line;
            continue;
        }
        if (child_->Ended())
            Fail("the engine ended while the server waited for \"" + std::string(word) + "\"");
        if (Clock::now() >= deadline)
            Fail("the engine gave no \"" + std::string(word) + "\" in time and was stopped");
        if (stop != nullptr && !stopSent && stop->load()) {
            child_->WriteLine("stop");
            stopSent = true;
        }
    }
}

std::string UciBackend::GoCommand(const EngineRequest& request, const LevelSettings& level,
                                  int capMs) {
    std::string go = "go";
    if (level.depth > 0) go.append(" depth ").append(std::to_string(level.depth));
    // A level without a time gets the cap and a longer one is cut to it: with capMs 5000, both 0
    // and 8000 give "movetime 5000", while 2000 stays. BestMove derives its deadline by the same
    // rule, so the two must change together.
    const int timeMs = level.timeMs == 0 ? capMs : std::min(level.timeMs, capMs);
    go.append(" movetime ").append(std::to_string(timeMs));
    // With searchMoves off the engine is not told of the ban, and the check at the end of BestMove
    // has to catch it.
    if (!request.ban.empty() && settings_.searchMoves) {
        std::string allowed;
        for (const MoveStackItem& item : scratch_->generateLegalMoves()) {
            const std::string move = ChineseChessAIAPI::Engine::moveToString(item.move);
            if (move != request.ban) allowed.append(" ").append(moves_.ToEngine(move));
        }
        // Only the banned move is legal: the engine is asked without a restriction.
        if (!allowed.empty()) go.append(" searchmoves").append(allowed);
    }
    return go;
}

std::string UciBackend::BestMove(const EngineRequest& request, const LevelSettings& level,
                                 int capMs, const std::atomic<bool>& stop) {
    scratch_->setBoard(request.fen, kClassic);
    if (scratch_->generateLegalMoves().empty()) return std::string(kNoMove);
    // Ended turns true only when a read meets the end of the output. A child that died between two
    // requests can still look alive here and then shows up when the go line cannot be written.
    if (!child_ || child_->Ended()) Start();
    const int timeMs = level.timeMs == 0 ? capMs : std::min(level.timeMs, capMs);
    child_->WriteLine("position fen " + request.fen);
    if (!child_->WriteLine(GoCommand(request, level, capMs)))
        Fail("the engine does not read its input any more");
    const auto deadline = Clock::now() + milliseconds(timeMs + settings_.graceMs);
    const std::string line = Await("bestmove", deadline, &stop);
    const std::string_view answer = SecondWord(line);
    const std::string shown(answer.substr(0, 16));
    // The position has legal moves (checked above), so "no move" is as wrong as a bad one.
    if (answer.empty() || answer == "(none)" || answer == "0000" || answer == "none")
        Fail("the engine answered no move (\"" + shown + "\") for a position with legal moves");
    const std::optional<std::string> move = moves_.FromEngine(answer);
    if (!move) Fail("the engine answered \"" + shown + "\", not a move");
    // The answer is outside input too: it must be a legal move of the position.
    bool legal = false;
    // Counts the legal moves other than the ban, to tell a position with no other move from an
    // engine that ignored the ban.
    std::size_t others = 0;
    for (const MoveStackItem& item : scratch_->generateLegalMoves()) {
        const std::string text = ChineseChessAIAPI::Engine::moveToString(item.move);
        legal = legal || text == *move;
        others += text != request.ban ? 1 : 0;
    }
    if (!legal) Fail("the engine answered \"" + shown + "\", not a legal move of the position");
    // The banned move when it is the only one: the side has no other move to play.
    if (*move == request.ban && others == 0) return std::string(kNoMove);
    if (*move == request.ban) Fail("the engine answered the banned move \"" + shown + "\"");
    return *move;
}

}  // namespace engine_server
