/*
 * Turns a room's owned pieces into plain values and back, keeping their order, so a stored start
 * outlives the pieces it was copied from.
 */
#include "game/GameStart.h"

namespace game {

std::vector<GamePiece> GameStart::Copy(const std::vector<std::unique_ptr<board::Chess>>& chessLst) {
    std::vector<GamePiece> pieces;
    pieces.reserve(chessLst.size());
    for (const auto& chess : chessLst) {
        // Null slots are dropped, so the copy can be shorter than the list it came from.
        if (!chess) continue;
        pieces.push_back({chess->Id, chess->IdChess, chess->IsShow, chess->currentPosition});
    }
    return pieces;
}

std::vector<std::unique_ptr<board::Chess>> GameStart::Make(const std::vector<GamePiece>& pieces) {
    std::vector<std::unique_ptr<board::Chess>> chessLst;
    chessLst.reserve(pieces.size());
    for (const GamePiece& piece : pieces) {
        auto chess = std::make_unique<board::Chess>(piece.id, piece.square, piece.isShow);
        chess->SetIdChess(piece.idChess);
        chessLst.push_back(std::move(chess));
    }
    return chessLst;
}

}  // namespace game
