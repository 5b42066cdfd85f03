/*
 * Builds a still picture of the Classic start out of scene nodes: a board image with one layer for
 * markers and one for pieces. Squares are turned into positions by SquarePosition and into node
 * names by PieceName, which placing and looking up pieces share. The object owns the chess records
 * but holds the nodes as plain pointers, so it must not be used for node access once the board
 * node is gone.
 */
#include "app/game/PreviewBoard.h"

#include "art/ArtNames.h"
#include "art/BoardGeometry.h"
#include "art/MarkerArt.h"
#include "art/PieceSprites.h"
#include "board/ChessLayout.h"
#include "host/widgets/Image.h"

namespace app::game {
namespace {

using art::BoardGeometry;

std::string SquareSuffix(board::CustomVector2 square) {
    return std::to_string(square.X) + "_" + std::to_string(square.Y);
}

// The piece picture of a face-up piece, or the face-down one.
std::string_view SpriteOf(const board::Chess& chess) {
    // Tested first, so a face-down piece gets the same picture whatever its team and type.
    if (!chess.IsShow) return art::ArtNames::kPieceHidden;
    return art::PieceSprites::Name(art::PieceSprites::Index(chess.team, chess.chineseChessType));
}

host::Node& AddImage(host::Node& parent, std::string name, std::string_view sprite,
                     host::Vector2 size) {
    host::Node& node = parent.CreateChild(std::move(name));
    node.SetSize(size);
    node.AddComponent<host::Image>().SetSprite(std::string(sprite));
    return node;
}

}  // namespace

PreviewBoard::PreviewBoard(host::Node& parent) : chessmen_(board::ChessLayout::Classic()) {
    board_ = &AddImage(parent, "Board", art::ArtNames::kBoard,
                       {BoardGeometry::kWidth, BoardGeometry::kHeight});
    // The marker layer is created before the piece layer; this order keeps markers beneath the
    // pieces.
    markers_ = &board_->CreateChild("Markers");
    pieces_ = &board_->CreateChild("Pieces");
    for (host::Node* layer : {markers_, pieces_})
        layer->Layout().FillParent();
    for (const auto& chess : chessmen_)
        AddPiece(*chess);
}

// Names are given once, from the square a piece has when its node is created. Moving a node
// afterwards does not change which square finds it.
host::Node* PreviewBoard::PieceAt(board::CustomVector2 square) const {
    return pieces_->Find(PieceName(square));
}

// Each call adds a new node, even when the square already has a marker.
host::Node& PreviewBoard::AddMarker(std::string_view sprite, board::CustomVector2 square) {
    const bool selection = sprite == art::ArtNames::kSelection;
    const float size = selection ? art::MarkerArt::kSelectionSize : art::MarkerArt::kCellSize;
    host::Node& marker =
        AddImage(*markers_, "Marker_" + SquareSuffix(square), sprite, {size, size});
    marker.SetLocalPosition(SquarePosition(square));
    return marker;
}

// Moves the origin from the board's bottom left corner to its centre. On the 720 x 800 board the
// point (0, 0) becomes (-360, -400) and (360, 400) becomes (0, 0).
host::Vector2 PreviewBoard::SquarePosition(board::CustomVector2 square) {
    // Board squares count rows from Black's back rank (the top); the art counts ranks up.
    const auto point =
        BoardGeometry::FromBottomLeft(square.X, BoardGeometry::kRanks - 1 - square.Y);
    return {point.x - BoardGeometry::kWidth * 0.5f, point.y - BoardGeometry::kHeight * 0.5f};
}

std::string PreviewBoard::PieceName(board::CustomVector2 square) {
    return "Piece_" + SquareSuffix(square);
}

void PreviewBoard::AddPiece(const board::Chess& chess) {
    host::Node& piece = AddImage(*pieces_, PieceName(chess.currentPosition), SpriteOf(chess),
                                 {BoardGeometry::kPieceSize, BoardGeometry::kPieceSize});
    piece.SetLocalPosition(SquarePosition(chess.currentPosition));
}

}  // namespace app::game
