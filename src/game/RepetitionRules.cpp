/*
 * Finds repetitions by comparing position texts, then studies only the moves between the repeats.
 * Each applied move goes through Push, which appends an entry and sets the outcome; Judge and
 * ForbiddenMoves ask about a move not yet played by trying it on a scratch board. Both paths end
 * in Classify, so a move is refused on the same grounds that would lose the game once it was
 * played. Check and chase results are computed on demand and kept in the history entries. Reset
 * provides the start entry that the later moves build on.
 */
#include "game/RepetitionRules.h"

#include <algorithm>
#include <iterator>

#include "board/SquareName.h"
#include "game/RoomFen.h"
#include "game/RuleBoard.h"

namespace game {

namespace {

board::Team Other(board::Team team) {
    return team == board::Team::Red ? board::Team::Black : board::Team::Red;
}

std::size_t Index(board::Team team) {
    return team == board::Team::Red ? 0 : 1;
}

}  // namespace

void RepetitionRules::Reset(const board::ChessGrid& grid, board::Team toMove,
                            board::ChineseChessMode mode) {
    mode_ = mode;
    history_.clear();
    history_.push_back(MakeEntry(grid, toMove, false));
    stretchStart_ = 0;
    sinceCapture_ = 0;
    outcome_ = Outcome::Ongoing;
}

void RepetitionRules::Push(const board::ChessGrid& grid, board::Team toMove, bool captured) {
    history_.push_back(MakeEntry(grid, toMove, !history_.empty()));
    if (captured) {
        // The position after the capture can itself be repeated, so the new stretch starts at its
        // own index, not at the one after it.
        stretchStart_ = history_.size() - 1;
        sinceCapture_ = 0;
    } else {
        ++sinceCapture_;
    }
    // The new entry is already the last one in the history, so the count passed stops just before
    // it; otherwise it would match itself as an earlier occurrence.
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
    // Reached only when the move ended nothing by repetition, so a repetition result wins over the
    // move count. The 119th move without a capture leaves the game going, the 120th draws it.
    outcome_ = sinceCapture_ >= kNoCaptureLimit ? Outcome::NoCaptureDraw : Outcome::Ongoing;
}

RepetitionRules::Ban RepetitionRules::Judge(const board::ChessGrid& grid, board::Team mover,
                                            board::CustomVector2 from,
                                            board::CustomVector2 to) const {
    if (!board::ChessBoard::IsInside(from) || !board::ChessBoard::IsInside(to)) return Ban::None;
    RuleBoard board(grid, mode_);
    return JudgeOnBoard(board, mover, from, to);
}

std::vector<std::string> RepetitionRules::ForbiddenMoves(const board::ChessGrid& grid,
                                                         board::Team mover) const {
    std::vector<std::string> forbidden;
    RuleBoard board(grid, mode_);
    for (const auto& [from, to] : board.LegalMoves(mover)) {
        if (JudgeOnBoard(board, mover, from, to) != Ban::None)
            forbidden.push_back(board::SquareName::ToMove(from, to));
    }
    return forbidden;
}

int RepetitionRules::LegalMoveCount(const board::ChessGrid& grid, board::Team mover) const {
    RuleBoard board(grid, mode_);
    return static_cast<int>(board.LegalMoves(mover).size());
}

RepetitionRules::Ban RepetitionRules::JudgeOnBoard(RuleBoard& board, board::Team mover,
                                                   board::CustomVector2 from,
                                                   board::CustomVector2 to) const {
    // A capture starts a new stretch, and a game not yet started has nothing to repeat.
    const board::Chess* piece = board.At(from);
    if (history_.empty() || piece == nullptr || piece->team != mover || board.At(to) != nullptr)
        return Ban::None;
    const RuleBoard::Undo undo = board.Apply(from, to);
    // Comparing the key first avoids copying pieces and looking for checks and chases unless two
    // earlier positions match.
    if (Occurrences(board.Key(Other(mover)), history_.size()) < 2) {
        board.TakeBack(undo);
        return Ban::None;
    }
    // Made while the move still stands on the board, since the entry copies its pieces from the
    // grid.
    const Entry entry = MakeEntry(board.Grid(), Other(mover), true);
    board.TakeBack(undo);
    switch (Classify(entry, history_.size())) {
        case Repeat::MoverChecks:
            return Ban::PerpetualCheck;
        case Repeat::MoverChases:
            return Ban::PerpetualChase;
        default:
            return Ban::None;
    }
}

RepetitionRules::Entry RepetitionRules::MakeEntry(const board::ChessGrid& grid, board::Team toMove,
                                                  bool moved) {
    Entry entry;
    // The key a RuleBoard of this grid gives.
    entry.key = RoomFen::Write(grid, toMove);
    entry.pieces = RuleBoard::PiecesOf(grid);
    entry.hasMover = moved;
    if (moved) entry.mover = Other(toMove);
    return entry;
}

bool RepetitionRules::GaveCheck(const Entry& entry) const {
    if (!entry.check) {
        const RuleBoard board(entry.pieces, mode_);
        entry.check = board.InCheck(Other(entry.mover));
    }
    return *entry.check;
}

const std::vector<int>& RepetitionRules::TargetsOf(const Entry& entry, board::Team team) const {
    std::optional<std::vector<int>>& targets = entry.targets[Index(team)];
    if (!targets) {
        // Built from the entry's own pieces, because the game has usually moved on and finding
        // targets plays captures on the board.
        RuleBoard board(entry.pieces, mode_);
        targets = board.ChaseTargets(team);
    }
    return *targets;
}

std::vector<int> RepetitionRules::Chased(const Entry& entry, const Entry& previous) const {
    // Both sets belong to the side that moved, before and after its move, so a threat that already
    // stood doesn't count. Targets 3 and 7 before, 7 and 9 after, leave 9. The set difference
    // needs the ids in ascending order.
    const std::vector<int>& before = TargetsOf(previous, entry.mover);
    const std::vector<int>& after = TargetsOf(entry, entry.mover);
    std::vector<int> chased;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(chased));
    return chased;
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
    // The newest position isn't in this list, so two matches make a third occurrence, and the
    // second to last match is the first of the latest three. Matches at 0, 4 and 8 with the newest
    // at 12 pick 4, and the cycle is moves 5 to 12.
    if (seen.size() < 2) return Repeat::NotThird;

    // The cycle: every move after the first of the three occurrences.
    const std::size_t first = seen[seen.size() - 2];
    std::array<bool, 2> moved{};
    // These start as true and can only fall, so a side without a move in the cycle would pass as
    // checking; the moved flags rule that out.
    std::array<bool, 2> everyMoveChecks{true, true};
    for (std::size_t i = first + 1; i < known; ++i) {
        const Entry& entry = history_[i];
        if (!entry.hasMover) continue;
        moved[Index(entry.mover)] = true;
        everyMoveChecks[Index(entry.mover)] =
            everyMoveChecks[Index(entry.mover)] && GaveCheck(entry);
    }
    moved[Index(latest.mover)] = true;
    everyMoveChecks[Index(latest.mover)] =
        everyMoveChecks[Index(latest.mover)] && GaveCheck(latest);

    const std::size_t mover = Index(latest.mover);
    const std::size_t other = Index(Other(latest.mover));
    const bool moverChecks = moved[mover] && everyMoveChecks[mover];
    const bool otherChecks = moved[other] && everyMoveChecks[other];
    // Checks are weighed before chases: when just one side checks perpetually, it is the offender
    // even if the other side chases.
    if (moverChecks != otherChecks) return moverChecks ? Repeat::MoverChecks : Repeat::OtherOffends;
    if (moverChecks) return Repeat::Draw;
    // Only now the chases, the costly part, are looked at.
    const std::array<bool, 2> chases = ChasesPerpetually(latest, first, known);
    if (chases[mover] != chases[other])
        return chases[mover] ? Repeat::MoverChases : Repeat::OtherOffends;
    return Repeat::Draw;
}

std::array<bool, 2> RepetitionRules::ChasesPerpetually(const Entry& latest, std::size_t first,
                                                       std::size_t known) const {
    // Per side: whether it moved in the cycle, and the pieces chased by each of its moves so far
    // (once empty, the side's other moves need no look).
    std::array<bool, 2> moved{};
    std::array<std::vector<int>, 2> throughout;
    const auto add = [&](const Entry& entry, const Entry& previous) {
        const std::size_t side = Index(entry.mover);
        // An empty set means "nothing looked at yet" before a side's first move and "no common
        // piece left" after it; the moved flag tells the two apart.
        if (moved[side] && throughout[side].empty()) return;
        std::vector<int> chased = Chased(entry, previous);
        if (moved[side]) {
            std::vector<int> kept;
            std::set_intersection(throughout[side].begin(), throughout[side].end(), chased.begin(),
                                  chased.end(), std::back_inserter(kept));
            chased = std::move(kept);
        }
        throughout[side] = std::move(chased);
        moved[side] = true;
    };
    // The loop below doesn't reach the newest move, whose previous position is the last known one.
    // The caller has found two earlier matches, so that entry exists. Intersections give the same
    // result in any order, so this move can go first.
    add(latest, history_[known - 1]);
    for (std::size_t i = first + 1; i < known; ++i)
        if (history_[i].hasMover) add(history_[i], history_[i - 1]);
    return {moved[0] && !throughout[0].empty(), moved[1] && !throughout[1].empty()};
}

}  // namespace game
