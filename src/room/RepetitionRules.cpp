/*
 * Judges repeated positions and long play without a capture. Reset stores the start position and
 * Push adds one entry for each move played, holding the position's key, what each side threatens,
 * and whether the move gave check or made new threats. Judge and ForbiddenMoves try moves on a
 * scratch board and leave the history as it was. Played and tried moves both end in Classify, so a
 * move is banned beforehand by the same test that would lose the game once it is played.
 */
#include "room/RepetitionRules.h"

#include <algorithm>
#include <iterator>

#include "board/SquareName.h"
#include "room/RuleBoard.h"

namespace {

Team Other(Team team) {
    return team == Team::Red ? Team::Black : Team::Red;
}

std::size_t Index(Team team) {
    return team == Team::Red ? 0 : 1;
}

// What one side did in a cycle.
struct SideInCycle {
    int moves = 0;
    bool everyMoveChecks = true;
    // The pieces chased by every move so far.
    std::vector<int> chasedThroughout;

    // `chased` must be sorted, as set_intersection needs. The first move seeds the list and later
    // ones can only shrink it: {4, 9}, then {9}, then {4} leaves {9} and then nothing, so no
    // single piece was chased throughout.
    void Add(bool check, const std::vector<int>& chased) {
        everyMoveChecks = everyMoveChecks && check;
        if (moves == 0) {
            chasedThroughout = chased;
        } else {
            std::vector<int> kept;
            std::set_intersection(chasedThroughout.begin(), chasedThroughout.end(), chased.begin(),
                                  chased.end(), std::back_inserter(kept));
            chasedThroughout = std::move(kept);
        }
        ++moves;
    }
    // everyMoveChecks starts out true, so without the count a side with no move in the cycle would
    // pass as checking.
    bool ChecksPerpetually() const { return moves > 0 && everyMoveChecks; }
    bool ChasesPerpetually() const { return moves > 0 && !chasedThroughout.empty(); }
};

}  // namespace

// The start position goes in as an entry without a mover, so a later return to it counts as a
// repetition although no move led to it.
void RepetitionRules::Reset(const ChessGrid& grid, Team toMove, ChineseChessMode mode) {
    mode_ = mode;
    history_.clear();
    RuleBoard board(grid, mode_);
    history_.push_back(MakeEntry(board, toMove, nullptr));
    stretchStart_ = 0;
    sinceCapture_ = 0;
    outcome_ = Outcome::Ongoing;
}

// `grid` is the position after the move and `toMove` the side to answer, so the move judged is the
// other side's.
void RepetitionRules::Push(const ChessGrid& grid, Team toMove, bool captured) {
    RuleBoard board(grid, mode_);
    const Entry* previous = history_.empty() ? nullptr : &history_.back();
    // `previous` points into history_, so the entry is built before push_back, which may move the
    // stored entries elsewhere.
    Entry entry = MakeEntry(board, toMove, previous);
    history_.push_back(std::move(entry));
    if (captured) {
        // A position from before a capture cannot come back, so counting restarts at this entry.
        // Older entries stay in history_ and are merely skipped.
        stretchStart_ = history_.size() - 1;
        sinceCapture_ = 0;
    } else {
        ++sinceCapture_;
    }
    // The new entry is already stored, so `known` leaves it out; otherwise it would count as its
    // own earlier occurrence. A loss or a repetition draw returns before the no-capture limit is
    // looked at.
    switch (Classify(history_.back(), history_.size() - 1)) {
        case Repeat::MoverChecks:
        case Repeat::MoverChases:
            outcome_ = Outcome::MoverLost;
            return;
        case Repeat::Draw:
            outcome_ = Outcome::RepetitionDraw;
            return;
        case Repeat::NotThird:
        case Repeat::OtherOffends:
            break;
    }
    outcome_ = sinceCapture_ >= kNoCaptureLimit ? Outcome::NoCaptureDraw : Outcome::Ongoing;
}

RepetitionRules::Ban RepetitionRules::Judge(const ChessGrid& grid, Team mover, CustomVector2 from,
                                            CustomVector2 to) const {
    if (!ChessBoard::IsInside(from) || !ChessBoard::IsInside(to)) return Ban::None;
    RuleBoard board(grid, mode_);
    return JudgeOnBoard(board, mover, from, to);
}

std::vector<std::string> RepetitionRules::ForbiddenMoves(const ChessGrid& grid, Team mover) const {
    std::vector<std::string> forbidden;
    RuleBoard board(grid, mode_);
    for (const auto& [from, to] : board.LegalMoves(mover)) {
        if (JudgeOnBoard(board, mover, from, to) != Ban::None)
            forbidden.push_back(SquareName::ToMove(from, to));
    }
    return forbidden;
}

// Counts moves by the board's rules alone; those forbidden for repetition are included.
int RepetitionRules::LegalMoveCount(const ChessGrid& grid, Team mover) const {
    RuleBoard board(grid, mode_);
    return static_cast<int>(board.LegalMoves(mover).size());
}

RepetitionRules::Ban RepetitionRules::JudgeOnBoard(RuleBoard& board, Team mover, CustomVector2 from,
                                                   CustomVector2 to) const {
    // A capture starts a new stretch, and a game not yet started has nothing to repeat.
    const Chess* piece = board.At(from);
    if (history_.empty() || piece == nullptr || piece->team != mover || board.At(to) != nullptr)
        return Ban::None;
    const RuleBoard::Undo undo = board.Apply(from, to);
    // Two earlier occurrences make this the third. Testing that first spares most moves the work
    // of building an entry, and the board is taken back on this path too because ForbiddenMoves
    // goes on using it.
    if (Occurrences(board.Key(Other(mover)), history_.size()) < 2) {
        board.TakeBack(undo);
        return Ban::None;
    }
    // The entry has to be built while the move still stands on the board. It is not in history_,
    // so Classify gets the full size as `known`.
    const Entry entry = MakeEntry(board, Other(mover), &history_.back());
    board.TakeBack(undo);
    switch (Classify(entry, history_.size())) {
        case Repeat::MoverChecks:
            return Ban::PerpetualCheck;
        case Repeat::MoverChases:
            return Ban::PerpetualChase;
        // A repetition that is a draw or the other side's offence is no ban: the move may be
        // played.
        default:
            return Ban::None;
    }
}

RepetitionRules::Entry RepetitionRules::MakeEntry(RuleBoard& board, Team toMove,
                                                  const Entry* previous) {
    Entry entry;
    entry.key = board.Key(toMove);
    entry.targets[Index(Team::Red)] = board.ChaseTargets(Team::Red);
    entry.targets[Index(Team::Black)] = board.ChaseTargets(Team::Black);
    if (previous == nullptr) return entry;
    const Team mover = Other(toMove);
    entry.hasMover = true;
    entry.mover = mover;
    entry.check = board.InCheck(toMove);
    const std::vector<int>& before = previous->targets[Index(mover)];
    const std::vector<int>& after = entry.targets[Index(mover)];
    // Only threats the move created count as chasing: {3, 7} before and {3, 7, 9} after gives {9}.
    // Both lists must be sorted for set_difference.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(entry.chased));
    return entry;
}

std::size_t RepetitionRules::Occurrences(const std::string& key, std::size_t known) const {
    std::size_t count = 0;
    for (std::size_t i = stretchStart_; i < known && i < history_.size(); ++i)
        if (history_[i].key == key) ++count;
    return count;
}

RepetitionRules::Repeat RepetitionRules::Classify(const Entry& latest, std::size_t known) const {
    if (!latest.hasMover) return Repeat::NotThird;
    std::vector<std::size_t> seen;
    for (std::size_t i = stretchStart_; i < known && i < history_.size(); ++i)
        if (history_[i].key == latest.key) seen.push_back(i);
    if (seen.size() < 2) return Repeat::NotThird;

    // The cycle: every move after the first of the three occurrences.
    std::array<SideInCycle, 2> sides;
    // With the key at entries 0 and 4 and the latest at 8, the cycle is entries 1 to 7 plus the
    // latest, four moves a side. With a further occurrence the cycle slides on: 0, 4 and 8 before
    // 12 starts it at entry 5.
    for (std::size_t i = seen[seen.size() - 2] + 1; i < known; ++i) {
        const Entry& entry = history_[i];
        if (entry.hasMover) sides[Index(entry.mover)].Add(entry.check, entry.chased);
    }
    sides[Index(latest.mover)].Add(latest.check, latest.chased);

    const SideInCycle& mover = sides[Index(latest.mover)];
    const SideInCycle& other = sides[Index(Other(latest.mover))];
    // Checking is weighed before chasing, so a side that alone checks throughout is at fault even
    // if the other chases throughout. When both check, chasing is not looked at.
    if (mover.ChecksPerpetually() != other.ChecksPerpetually())
        return mover.ChecksPerpetually() ? Repeat::MoverChecks : Repeat::OtherOffends;
    if (mover.ChecksPerpetually()) return Repeat::Draw;
    if (mover.ChasesPerpetually() != other.ChasesPerpetually())
        return mover.ChasesPerpetually() ? Repeat::MoverChases : Repeat::OtherOffends;
    return Repeat::Draw;
}
