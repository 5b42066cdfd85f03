/*
 * Works out where a piece may go and whether it stands attacked, on a grid indexed [y][x] with Red
 * on the high rows and Black on the low ones. GetPointFightLst picks the movement rule of the
 * current kind, and a FightCollector keeps the squares it may land on. GetPointFightAvailableLst
 * then plays each one on the caller's ChessPosition and drops those that leave the own king
 * attacked. The attack test reads unfiltered destinations, so it does not recurse into that
 * filter. Trial moves alter the position and the piece until they are undone, so neither may be
 * read from another thread meanwhile.
 */
#include "board/Chess.h"

#include <algorithm>
#include <string_view>

#include "board/ChessIdentity.h"

namespace board {

namespace {

// Gathers the destinations of one piece on one grid: a square is taken only when it lies on
// the board and is empty or holds an enemy piece.
class FightCollector {
  public:
    FightCollector(const Chess& piece, const ChessGrid& board) : piece_(piece), board_(board) {}

    // Indexes the grid without a bounds check, as do IsEmpty and IsEnemy, so a caller tests
    // IsInside first or knows that the square lies between two squares on the board.
    const Chess* At(int x, int y) const { return board_[y][x]; }
    bool IsEmpty(int x, int y) const { return At(x, y) == nullptr; }
    bool IsEnemy(int x, int y) const { return !IsEmpty(x, y) && At(x, y)->team != piece_.team; }

    void TryAdd(int x, int y) {
        if (!ChessBoard::IsInside(x, y)) return;
        if (IsEmpty(x, y) || IsEnemy(x, y)) squares_.push_back({x, y});
    }
    void TryAddIf(bool allowed, int x, int y) {
        if (allowed) TryAdd(x, y);
    }

    // Moves the list out, so it is called once, when the rule has finished.
    std::vector<CustomVector2> Take() { return std::move(squares_); }

  private:
    const Chess& piece_;
    const ChessGrid& board_;
    std::vector<CustomVector2> squares_;
};

struct Step {
    int dx;
    int dy;
};

// Ray order of rooks and cannons: left, right, down, up.
constexpr std::array<Step, 4> kRays{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

// Forward is y + 1 for Black and y - 1 for Red. The sideways steps open once the pawn stands on
// the far half: a Red pawn on row 5 has only (x, 4), and from row 4 it may also step to x + 1 and
// x - 1.
void AddPawnFights(const Chess& piece, FightCollector& fights) {
    const auto [x, y] = piece.currentPosition;
    const bool black = piece.team == Team::Black;
    fights.TryAdd(x, black ? y + 1 : y - 1);
    const bool crossed = black ? y >= 5 : y <= 4;
    if (!crossed) return;
    fights.TryAdd(x + 1, y);
    fights.TryAdd(x - 1, y);
}

// Row limits of a palace move (guard or king) for the piece's side.
bool PalaceAllowsDown(const Chess& piece, int y) {
    return piece.team == Team::Red ? y + 1 <= 9 : y + 1 <= 2;
}
bool PalaceAllowsUp(const Chess& piece, int y) {
    return piece.team == Team::Red ? y - 1 >= 7 : y - 1 >= 0;
}

// Diagonal steps held to columns 3..5 and the side's palace rows, unless the piece is face-up in a
// Hide game, when only the board edge limits it. A confined Red piece on (3, 9) gets (4, 8) alone:
// column 2 fails the left test and row 10 the down test.
void AddBiShopFights(const Chess& piece, ChineseChessMode mode, FightCollector& fights) {
    const auto [x, y] = piece.currentPosition;
    const bool free = mode == ChineseChessMode::Hide && piece.IsShow;
    const bool right = free || x + 1 <= 5;
    const bool left = free || x - 1 >= 3;
    const bool down = free || PalaceAllowsDown(piece, y);
    const bool up = free || PalaceAllowsUp(piece, y);
    fights.TryAddIf(right && down, x + 1, y + 1);
    fights.TryAddIf(right && up, x + 1, y - 1);
    fights.TryAddIf(left && down, x - 1, y + 1);
    fights.TryAddIf(left && up, x - 1, y - 1);
}

void AddElephantFights(const Chess& piece, ChineseChessMode mode, FightCollector& fights) {
    const auto [x, y] = piece.currentPosition;
    const bool free = mode == ChineseChessMode::Hide && piece.IsShow;
    const bool red = piece.team == Team::Red;
    // The row limits keep the piece on its own half, rows 5..9 for Red and 0..4 for Black; a
    // face-up piece in a Hide game is exempt.
    const bool down = free || (red ? y + 2 <= 9 : y + 2 <= 4);
    const bool up = free || (red ? y - 2 >= 5 : y - 2 >= 0);
    constexpr std::array<Step, 4> kSteps{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    for (const auto [dx, dy] : kSteps) {
        const int tx = x + 2 * dx;
        const int ty = y + 2 * dy;
        // The target is tested before the midpoint is read: with both ends on the board the
        // midpoint is on it too, so IsEmpty stays in bounds.
        if (!(dy > 0 ? down : up) || !ChessBoard::IsInside(tx, ty)) continue;
        // A piece on the midpoint blocks the step. From (2, 9) to (4, 7) the square (3, 8) must be
        // empty.
        fights.TryAddIf(fights.IsEmpty(x + dx, y + dy), tx, ty);
    }
}

void AddKnightFights(const Chess& piece, FightCollector& fights) {
    struct Jump {
        Step target;
        Step leg;
    };
    // Each leg is the neighbouring square along the longer part of the jump, and a piece of either
    // side there blocks it. From (1, 9) the jump {1, -2} lands on (2, 7) and needs (1, 8) empty.
    constexpr std::array<Jump, 8> kJumps{{
        {{1, 2}, {0, 1}},
        {{1, -2}, {0, -1}},
        {{-1, 2}, {0, 1}},
        {{-1, -2}, {0, -1}},
        {{2, 1}, {1, 0}},
        {{-2, 1}, {-1, 0}},
        {{2, -1}, {1, 0}},
        {{-2, -1}, {-1, 0}},
    }};
    const auto [x, y] = piece.currentPosition;
    for (const auto& [target, leg] : kJumps) {
        const int tx = x + target.dx;
        const int ty = y + target.dy;
        if (!ChessBoard::IsInside(tx, ty)) continue;
        fights.TryAddIf(fights.IsEmpty(x + leg.dx, y + leg.dy), tx, ty);
    }
}

void AddRookFights(const Chess& piece, FightCollector& fights) {
    for (const auto [dx, dy] : kRays) {
        int x = piece.currentPosition.X + dx;
        int y = piece.currentPosition.Y + dy;
        // Stops at the first occupied square or just past the edge; x and y outlive the loop so
        // that the blocker can be tried as a capture.
        for (; ChessBoard::IsInside(x, y) && fights.IsEmpty(x, y); x += dx, y += dy) {
            fights.TryAdd(x, y);
        }
        if (ChessBoard::IsInside(x, y)) fights.TryAdd(x, y);  // an own piece is refused
    }
}

// Slides over empty squares like a rook but captures only across exactly one screen. From (1, 7)
// going up in the Classic start, it may stop on rows 6 to 3, the piece on (1, 2) is the screen,
// and the enemy on (1, 0) can be taken because (1, 1) is empty. If the first loop ran off the
// board, the extra step goes further off and the second loop ends at once.
void AddCannonFights(const Chess& piece, FightCollector& fights) {
    for (const auto [dx, dy] : kRays) {
        int x = piece.currentPosition.X + dx;
        int y = piece.currentPosition.Y + dy;
        for (; ChessBoard::IsInside(x, y) && fights.IsEmpty(x, y); x += dx, y += dy) {
            fights.TryAdd(x, y);
        }
        // (x, y) is the screen, if any; look for the first piece behind it.
        for (x += dx, y += dy; ChessBoard::IsInside(x, y) && fights.IsEmpty(x, y);
             x += dx, y += dy) {
        }
        if (ChessBoard::IsInside(x, y) && fights.IsEnemy(x, y)) fights.TryAdd(x, y);
    }
}

// One step straight, within columns 3..5 and the palace rows of the side. Two kings facing each
// other are not handled here but in Attacks.
void AddKingFights(const Chess& piece, FightCollector& fights) {
    const auto [x, y] = piece.currentPosition;
    fights.TryAddIf(PalaceAllowsDown(piece, y), x, y + 1);
    fights.TryAddIf(PalaceAllowsUp(piece, y), x, y - 1);
    fights.TryAddIf(x + 1 <= 5, x + 1, y);
    fights.TryAddIf(x - 1 >= 3, x - 1, y);
}

bool Contains(const std::vector<CustomVector2>& squares, const CustomVector2& square) {
    return std::find(squares.begin(), squares.end(), square) != squares.end();
}

}  // namespace

// The side and kind both come from the id, and IdChess starts equal to it. An id that names no
// piece gives kind Empty, which has no destinations.
Chess::Chess(int id, CustomVector2 currentPosition, bool isShow)
    : Id(id),
      IdChess(id),
      team(ChessIdentity::TeamOf(id)),
      chineseChessType(ChessIdentity::KindOf(id).value_or(ChineseChessType::Empty)),
      currentPosition(currentPosition),
      IsShow(isShow) {}

// A face-down piece answers with the kind of its slot, so moves, letter and score do not reveal
// the identity dealt to it. The stored kind serves only when Id names no piece.
ChineseChessType Chess::GetCurrentChineseChessType() const {
    if (IsShow) return chineseChessType;
    return ChessIdentity::KindOf(Id).value_or(chineseChessType);
}

// The side is left as Id set it, and turning the piece face-up is what makes the new kind count.
void Chess::SetIdChess(int idChess) {
    IdChess = idChess;
    if (const auto kind = ChessIdentity::KindOf(idChess)) chineseChessType = *kind;
}

char16_t Chess::GetFenId() const {
    // Black letters indexed by kind, Empty first; Red writes the capital.
    constexpr std::u16string_view kLetters = u" pabncrk";
    const bool red = Id < 0;
    if (!IsShow) return red ? u'X' : u'x';
    const auto kind = static_cast<size_t>(GetCurrentChineseChessType());
    // The bounds test also covers a negative kind, which becomes a huge size_t and so yields a
    // space.
    const char16_t letter = kind < kLetters.size() ? kLetters[kind] : u' ';
    if (!red || letter == u' ') return letter;
    return static_cast<char16_t>(letter - u'a' + u'A');
}

int Chess::GetScoreId() const {
    // Pawn 1 .. King 7 sit at 0 .. 6 of piecevalue; anything else at 7 (no value).
    const int kind = static_cast<int>(GetCurrentChineseChessType());
    const int pawn = static_cast<int>(ChineseChessType::Pawn);
    const int king = static_cast<int>(ChineseChessType::King);
    // Returning king, which is 7, for other kinds works because the king itself maps to 6 and the
    // last entry of piecevalue is 0. A rook is kind 6, so index 5 and value 90.
    return kind >= pawn && kind <= king ? kind - pawn : king;
}

int Chess::GetScore() const {
    return piecevalue[GetScoreId()];
}

std::vector<CustomVector2> Chess::GetPointFightLst(const ChessGrid* board,
                                                   ChineseChessMode chineseChessMode) const {
    // The movement rules rely on this check, since their leg, midpoint and ray reads assume a
    // start on the board.
    if (board == nullptr || !ChessBoard::IsInside(currentPosition)) return {};
    FightCollector fights(*this, *board);
    switch (GetCurrentChineseChessType()) {
        case ChineseChessType::Pawn:
            AddPawnFights(*this, fights);
            break;
        case ChineseChessType::BiShop:
            AddBiShopFights(*this, chineseChessMode, fights);
            break;
        case ChineseChessType::Elephant:
            AddElephantFights(*this, chineseChessMode, fights);
            break;
        case ChineseChessType::Knight:
            AddKnightFights(*this, fights);
            break;
        case ChineseChessType::Cannon:
            AddCannonFights(*this, fights);
            break;
        case ChineseChessType::Rook:
            AddRookFights(*this, fights);
            break;
        case ChineseChessType::King:
            AddKingFights(*this, fights);
            break;
        case ChineseChessType::Empty:
            break;
    }
    return fights.Take();
}

// Filters the caller's list in place and returns the same pointer, null included. The order of the
// tests below matters: MoveLeavesKingAttacked indexes the grid with both squares, so the bounds
// tests must short-circuit before it.
std::vector<CustomVector2>* Chess::GetPointFightAvailableLst(
    std::vector<CustomVector2>* pointFightLst, ChessPosition* position) {
    if (pointFightLst == nullptr || position == nullptr) return pointFightLst;
    auto& fights = *pointFightLst;
    for (size_t i = 0; i < fights.size();) {
        // A move to or from a square off the board can never be played; drop it like an
        // unsafe one rather than touch the grid outside its bounds.
        const bool drop = !ChessBoard::IsInside(currentPosition) ||
                          !ChessBoard::IsInside(fights[i]) ||
                          MoveLeavesKingAttacked(*position, fights[i]);
        if (drop) {
            // The index stays put after an erase because the next square has moved into its place.
            fights.erase(fights.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return pointFightLst;
}

// Builds the destinations afresh from the position, so a square is accepted only if it passes both
// the movement rule and the king test on the current grid.
bool Chess::ValidatePointFight(ChessPosition* position, const CustomVector2& pointFight) {
    if (position == nullptr) return false;
    auto fights = GetPointFightLst(&position->grid, position->mode);
    GetPointFightAvailableLst(&fights, position);
    return Contains(fights, pointFight);
}

bool Chess::CanDead(const ChessGrid* board, const std::vector<Chess*>* redChessLst,
                    const std::vector<Chess*>* blackChessLst,
                    ChineseChessMode chineseChessMode) const {
    // Attackers come from the opposite side's list, not from the grid, so a captured piece left in
    // its list would still count.
    const auto* attackers = team == Team::Black ? redChessLst : blackChessLst;
    // Without a grid nothing can be seen to attack, as GetPointFightLst finds no destinations.
    if (attackers == nullptr || board == nullptr) return false;
    return std::any_of(attackers->begin(), attackers->end(), [&](const Chess* attacker) {
        return attacker != nullptr && attacker->Attacks(*board, *this, chineseChessMode);
    });
}

Chess* Chess::GetKingChess(Chess* redKingChess, Chess* blackKingChess) const {
    return team == Team::Black ? blackKingChess : redKingChess;
}

// Destinations are used without regard to the attacker's own king, so a pinned piece still gives
// check. Two kings attack along an open column instead of by their palace steps.
bool Chess::Attacks(const ChessGrid& board, const Chess& target,
                    ChineseChessMode chineseChessMode) const {
    const bool kings = GetCurrentChineseChessType() == ChineseChessType::King &&
                       target.GetCurrentChineseChessType() == ChineseChessType::King;
    if (kings) return FacesKing(board, target);
    return Contains(GetPointFightLst(&board, chineseChessMode), target.currentPosition);
}

bool Chess::FacesKing(const ChessGrid& board, const Chess& otherKing) const {
    const CustomVector2& a = currentPosition;
    const CustomVector2& b = otherKing.currentPosition;
    if (a.X != b.X || !ChessBoard::IsInside(a) || !ChessBoard::IsInside(b)) return false;
    // Only the rows strictly between the kings are read. For rows 0 and 9 that is 1..8, and one
    // piece of either side there closes the column.
    for (int y = std::min(a.Y, b.Y) + 1; y < std::max(a.Y, b.Y); ++y) {
        if (board[y][a.X] != nullptr) return false;
    }
    return true;
}

// Plays the move on the real position, asks whether the own king is attacked, then undoes it. Both
// squares must be on the board.
bool Chess::MoveLeavesKingAttacked(ChessPosition& position, const CustomVector2& target) {
    ChessGrid& board = position.grid;
    // Take a captured enemy out of its list so it cannot attack from the captured square.
    Chess* captured = board[target.Y][target.X];
    auto& enemies = team == Team::Black ? position.red : position.black;
    bool takenOut = false;
    if (captured != nullptr) {
        const auto it = std::find(enemies.begin(), enemies.end(), captured);
        takenOut = it != enemies.end();
        if (takenOut) enemies.erase(it);
    }

    const CustomVector2 origin = currentPosition;
    board[target.Y][target.X] = this;
    board[origin.Y][origin.X] = nullptr;
    // When the king itself moves, the attack test reads its square from here, so it must change
    // along with the grid.
    currentPosition = target;

    // Without a king on this side no move counts as leaving it attacked.
    const Chess* king = GetKingChess(position.redKing, position.blackKing);
    const bool attacked =
        king != nullptr && king->CanDead(&board, &position.red, &position.black, position.mode);

    // Undo; a captured piece returns at the end of its list.
    currentPosition = origin;
    board[origin.Y][origin.X] = this;
    board[target.Y][target.X] = captured;
    if (takenOut) enemies.push_back(captured);
    return attacked;
}

}  // namespace board
