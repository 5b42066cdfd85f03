/*
 * Builds the starting pieces of a Classic or a Hide game and turns them into the raw pointers and
 * grid that the move rules use. The returned unique_ptrs own the pieces, so they must outlive the
 * results of Pointers and BuildGrid. Hide places each piece by its slot and then deals it a
 * separate identity from its side's pool, so slot and identity can differ.
 */
#include "board/ChessLayout.h"

#include <algorithm>
#include <iterator>

#include "board/ChessIdentity.h"
#include "helper/CustomRandom.h"

namespace board {

namespace {

// Dereferences the lookup unchecked, so the id must name a piece: 1..15 or 17, with either sign.
std::unique_ptr<Chess> MakeOnClassicSquare(int id, bool isShow) {
    return std::make_unique<Chess>(id, *ChessIdentity::ClassicSquareOf(id), isShow);
}

void AddClassicSide(Team team, std::vector<std::unique_ptr<Chess>>& pieces) {
    pieces.push_back(MakeOnClassicSquare(ChessIdentity::IdOf(ChessIdentity::KingSlot, team), true));
    for (int slot = 1; slot <= ChessIdentity::SlotCount; ++slot) {
        pieces.push_back(MakeOnClassicSquare(ChessIdentity::IdOf(slot, team), true));
    }
}

// The identities 1..15 of a side, in ascending order of absolute value.
std::vector<int> IdentityPool(Team team) {
    std::vector<int> pool;
    for (int slot = 1; slot <= ChessIdentity::SlotCount; ++slot) {
        pool.push_back(ChessIdentity::IdOf(slot, team));
    }
    return pool;
}

// Removes and returns a pool entry at the drawn index; a draw outside the pool is clamped.
int DrawFrom(std::vector<int>& pool, const ChessLayout::RandomRange& random) {
    const int size = static_cast<int>(pool.size());
    const int index = std::clamp(random(0, size), 0, size - 1);
    const int identity = pool[index];
    pool.erase(pool.begin() + index);
    return identity;
}

}  // namespace

int ChessLayout::HostRandom(int min, int max) {
    return Helper::CustomRandom::Range(min, max);
}

std::vector<std::unique_ptr<Chess>> ChessLayout::Classic() {
    std::vector<std::unique_ptr<Chess>> pieces;
    AddClassicSide(Team::Red, pieces);
    AddClassicSide(Team::Black, pieces);
    return pieces;
}

std::vector<std::unique_ptr<Chess>> ChessLayout::Hide(const RandomRange& random) {
    // An empty function would throw when called, so it falls back to the host's source.
    const RandomRange draw = random ? random : RandomRange(HostRandom);
    std::vector<std::unique_ptr<Chess>> red;
    std::vector<std::unique_ptr<Chess>> black;
    std::vector<int> redPool = IdentityPool(Team::Red);
    std::vector<int> blackPool = IdentityPool(Team::Black);
    // Each slot draws for Black first and then for Red, so a repeatable random source gives the
    // same deal only while this order is kept. Fifteen rounds use up both pools exactly.
    for (int slot = 1; slot <= ChessIdentity::SlotCount; ++slot) {
        black.push_back(MakeOnClassicSquare(ChessIdentity::IdOf(slot, Team::Black), false));
        black.back()->SetIdChess(DrawFrom(blackPool, draw));
        red.push_back(MakeOnClassicSquare(ChessIdentity::IdOf(slot, Team::Red), false));
        red.back()->SetIdChess(DrawFrom(redPool, draw));
    }

    // The kings take no part in the deal and keep their own identity.
    std::vector<std::unique_ptr<Chess>> pieces;
    pieces.push_back(
        MakeOnClassicSquare(ChessIdentity::IdOf(ChessIdentity::KingSlot, Team::Red), true));
    pieces.push_back(
        MakeOnClassicSquare(ChessIdentity::IdOf(ChessIdentity::KingSlot, Team::Black), true));
    std::move(red.begin(), red.end(), std::back_inserter(pieces));
    std::move(black.begin(), black.end(), std::back_inserter(pieces));
    return pieces;
}

std::vector<Chess*> ChessLayout::Pointers(const std::vector<std::unique_ptr<Chess>>& pieces) {
    std::vector<Chess*> pointers;
    pointers.reserve(pieces.size());
    for (const auto& piece : pieces)
        pointers.push_back(piece.get());
    return pointers;
}

// Squares start as nullptr. If two pieces share a square, the later one in the list is the one the
// grid holds.
ChessGrid ChessLayout::BuildGrid(const std::vector<Chess*>& pieces) {
    ChessGrid grid{};
    for (Chess* piece : pieces) {
        if (piece == nullptr || !ChessBoard::IsInside(piece->currentPosition)) continue;
        grid[piece->currentPosition.Y][piece->currentPosition.X] = piece;
    }
    return grid;
}

}  // namespace board
