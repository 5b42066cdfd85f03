#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/ChessBoard.h"
#include "board/ChessPosition.h"
#include "board/ChineseChessMode.h"
#include "board/ChineseChessType.h"
#include "board/CustomVector2.h"
#include "board/IChess.h"
#include "board/Team.h"

namespace board {

// One piece of the board view. Id is the slot identity (its sign is the side, its absolute
// value the starting slot); IdChess is the identity dealt to the piece, which differs from Id
// only for face-down pieces of the Hide game. A face-down piece moves as the kind of its slot.
class Chess : public IChess {
  public:
    int32_t Id = 0;
    int32_t IdChess = 0;
    Team team = Team::Black;
    ChineseChessType chineseChessType = ChineseChessType::Empty;
    CustomVector2 currentPosition{};
    bool IsShow = false;

    // Values of Pawn, BiShop, Elephant, Knight, Cannon, Rook, King and of no kind.
    static constexpr std::array<int16_t, 8> piecevalue{10, 20, 20, 40, 45, 90, 1000, 0};

    Chess(int id, CustomVector2 currentPosition, bool isShow);

    ChineseChessType GetCurrentChineseChessType() const final;

    // Deals a new identity; the kind follows only when the number names a piece.
    void SetIdChess(int idChess);
    void SetCurrentPosition(CustomVector2 position) { currentPosition = position; }
    void SetIsShow(bool isShow) { IsShow = isShow; }

    // The FEN letter: "X"/"x" when face-down, else the kind's letter, capital for Red, and a
    // space for a piece of no kind.
    char16_t GetFenId() const;
    int GetScoreId() const final;
    int GetScore() const;

    // Destinations by the rules of the current kind, ignoring the safety of the own king.
    std::vector<CustomVector2> GetPointFightLst(const ChessGrid* board,
                                                ChineseChessMode chineseChessMode) const;

    std::vector<CustomVector2>* GetPointFightAvailableLst(std::vector<CustomVector2>* pointFightLst,
                                                          ChessPosition* position) final;

    bool ValidatePointFight(ChessPosition* position, const CustomVector2& pointFight) override;

    bool CanDead(const ChessGrid* board, const std::vector<Chess*>* redChessLst,
                 const std::vector<Chess*>* blackChessLst,
                 ChineseChessMode chineseChessMode) const final;

    // The king of this piece's side.
    Chess* GetKingChess(Chess* redKingChess, Chess* blackKingChess) const;

  private:
    bool Attacks(const ChessGrid& board, const Chess& target,
                 ChineseChessMode chineseChessMode) const;
    bool FacesKing(const ChessGrid& board, const Chess& otherKing) const;
    bool MoveLeavesKingAttacked(ChessPosition& position, const CustomVector2& target);
};

}  // namespace board
