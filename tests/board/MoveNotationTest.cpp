// Move notation: a table of hand-made positions (doubled pieces on a file, three and four pawns
// on a file, two files of pawns, guards that need no front/back, a Hide board) in Chinese and
// WXF, then a long seeded game whose every move must be written apart from every other legal
// move of its position.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/MoveNotation.h"
#include "board/NotationBoard.h"
#include "board/SquareName.h"
#include "engine/Engine.h"

namespace {

constexpr std::string_view kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
// x and X are face-down pieces; only the kings are shown. Such a piece moves by the square it
// starts on, so the X on h2 moves as a cannon.
constexpr std::string_view kHideStart =
    "xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w";

// Ten rows of nine squares, Black's back rank first, '.' empty, into a board field.
std::string Fen(const std::array<std::string_view, 10>& rows) {
    // A row such as r...k.... becomes r3k4 and an empty row becomes 9. No side to move is added.
    std::string fen;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (y > 0) fen.push_back('/');
        int empty = 0;
        for (const char c : rows[y]) {
            if (c == '.') {
                ++empty;
                continue;
            }
            // The pending run has to be written before the letter, or the piece would land too far
            // left. One digit is enough, as a row has nine squares.
            if (empty > 0) fen.push_back(static_cast<char>('0' + empty));
            empty = 0;
            fen.push_back(c);
        }
        // A run that reaches the end of the row has no letter after it to write it out.
        if (empty > 0) fen.push_back(static_cast<char>('0' + empty));
    }
    return fen;
}

struct Case {
    const char* name;
    std::string fen;
    // Column a to i and row 0 to 9 counted from Red's side: h2e2 goes from {7, 7} to {4, 7}.
    const char* move;
    // Red's files are written in Chinese numerals and Black's in full-width digits, each counted
    // from the mover's own right: column h is file 二 for Red and file ８ for Black.
    const char* chinese;
    // The direction is + toward the enemy, - back and . sideways. After a straight move forward or
    // back the last number is the steps made, as in R9+1; otherwise it is the file reached, as in
    // H8+7 or C2.5.
    const char* wxf;
};

// Advisors on d2 and d0 share a file yet need no front or rear mark: the upper one can only
// retreat and the lower one only advance, so A6-5 and A6+5 already differ. Elephants on e4 and e2,
// possible in the hidden game, do need the mark, as in -E+7.
const std::vector<Case>& Cases() {
    // Front means nearer the enemy, so of two Black rooks on a9 and a5 the one on a9 is the rear.
    // Three or more pawns on a file are numbered from the front, and when two files hold several
    // pawns the file is added, as in +P3+1.
    static const std::vector<Case> cases = {
        {"central cannon", std::string(kStart), "h2e2", "炮二平五", "C2.5"},
        {"black horse", std::string(kStart), "h9g7", "马８进７", "H8+7"},
        {"red horse", std::string(kStart), "b0c2", "马八进七", "H8+7"},
        {"rook up one", std::string(kStart), "a0a1", "车九进一", "R9+1"},
        {"elephant", std::string(kStart), "g0e2", "相三进五", "E3+5"},
        {"advisor", std::string(kStart), "f0e1", "仕四进五", "A4+5"},
        {"king", std::string(kStart), "e0e1", "帅五进一", "K5+1"},
        {"black cannon", std::string(kStart), "b7e7", "炮２平５", "C2.5"},
        {"black pawn", std::string(kStart), "e6e5", "卒５进１", "P5+1"},
        {"black rook back",
         Fen({"....k....", ".........", ".........", ".........", "r........", ".........",
              ".........", ".........", ".........", "....K...."}),
         "a5a9", "车１退４", "R1-4"},
        {"front cannon",
         Fen({"....k....", ".........", ".........", ".........", ".........", "....C....",
              ".........", "....C....", ".........", "...K....."}),
         "e4d4", "前炮平六", "+C.6"},
        {"rear cannon",
         Fen({"....k....", ".........", ".........", ".........", ".........", "....C....",
              ".........", "....C....", ".........", "...K....."}),
         "e2f2", "后炮平四", "-C.4"},
        {"black rear rook",
         Fen({"r...k....", ".........", ".........", ".........", "r........", ".........",
              ".........", ".........", ".........", "....K...."}),
         "a9a8", "后车进１", "-R+1"},
        {"front horse",
         Fen({"....k....", ".........", ".........", ".........", ".........", "..N......",
              ".........", "..N......", ".........", "....K...."}),
         "c4d6", "前马进六", "+H+6"},
        {"front of three pawns",
         Fen({"...k.....", ".........", "....P....", "....P....", "....P....", ".........",
              ".........", ".........", ".........", "...K....."}),
         "e7e8", "前兵进一", "1P+1"},
        {"middle of three pawns",
         Fen({"...k.....", ".........", "....P....", "....P....", "....P....", ".........",
              ".........", ".........", ".........", "...K....."}),
         "e6d6", "中兵平六", "2P.6"},
        {"rear of three pawns",
         Fen({"...k.....", ".........", "....P....", "....P....", "....P....", ".........",
              ".........", ".........", ".........", "...K....."}),
         "e5f5", "后兵平四", "3P.4"},
        {"second of four black pawns",
         Fen({"...k.....", ".........", ".........", ".........", ".........", "....p....",
              "....p....", "....p....", "....p....", "...K....."}),
         "e2d2", "二卒平４", "2P.4"},
        {"front pawn of two files",
         Fen({"...k.....", ".........", ".........", "..P...P..", "..P...P..", ".........",
              ".........", ".........", ".........", "...K....."}),
         "g6g7", "前兵三进一", "+P3+1"},
        {"rear pawn of two files",
         Fen({"...k.....", ".........", ".........", "..P...P..", "..P...P..", ".........",
              ".........", ".........", ".........", "...K....."}),
         "c5b5", "后兵七平八", "-P7.8"},
        {"middle pawn beside a pair",
         Fen({"...k.....", ".........", "..P......", "..P...P..", "..P...P..", ".........",
              ".........", ".........", ".........", "...K....."}),
         "c6b6", "中兵七平八", "2P7.8"},
        {"advisor back, no front or rear",
         Fen({"....k....", ".........", ".........", ".........", ".........", ".........",
              ".........", "...A.....", ".........", "...AK...."}),
         "d2e1", "仕六退五", "A6-5"},
        {"advisor up, no front or rear",
         Fen({"....k....", ".........", ".........", ".........", ".........", ".........",
              ".........", "...A.....", ".........", "...AK...."}),
         "d0e1", "仕六进五", "A6+5"},
        {"elephant back, no front or rear",
         Fen({"....k....", ".........", ".........", ".........", ".........", "......B..",
              ".........", ".........", ".........", "....K.B.."}),
         "g4e2", "相三退五", "E3-5"},
        {"freed elephants of the hidden game",
         Fen({"x...k....", ".........", ".........", ".........", ".........", "....B....",
              ".........", "....B....", ".........", "...K....."}),
         "e2c4", "后相进七", "-E+7"},
        {"face-down piece moves as its slot", std::string(kHideStart), "h2e2", "炮二平五", "C2.5"},
        {"face-down black piece", std::string(kHideStart), "a9a8", "车１进１", "R1+1"},
    };
    return cases;
}

class MoveNotationTable : public testing::TestWithParam<Case> {};

TEST_P(MoveNotationTable, WritesBothNotations) {
    const Case& c = GetParam();
    const auto board = board::NotationBoard::FromFen(c.fen);
    // ASSERT ends the test here, before an empty result could be dereferenced.
    ASSERT_TRUE(board) << c.fen;
    const auto squares = board::SquareName::ParseMove(c.move);
    ASSERT_TRUE(squares);
    EXPECT_EQ(board::MoveNotation::Chinese(*board, squares->first, squares->second), c.chinese);
    EXPECT_EQ(board::MoveNotation::Wxf(*board, squares->first, squares->second), c.wxf);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveNotationTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Test names may hold only letters, digits and underscores, so "black
                             // horse" becomes black_horse. Case names must still differ after
                             // this.
                             std::string name = info.param.name;
                             // The cast is needed because isalnum is undefined for a negative char
                             // value.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(MoveNotationGlyphs, TraditionalCharactersAndBadInput) {
    const auto board = board::NotationBoard::FromFen(kStart);
    ASSERT_TRUE(board);
    // {1, 9} to {2, 7} is b0c2, a move also in the table above, so only the glyphs differ.
    EXPECT_EQ(
        board::MoveNotation::Chinese(*board, {1, 9}, {2, 7}, board::ChineseGlyphs::Traditional),
        "傌八進七");
    EXPECT_EQ(
        board::MoveNotation::Chinese(*board, {1, 2}, {4, 2}, board::ChineseGlyphs::Traditional),
        "砲２平５");
    // A move that cannot be written gives an empty text: {4, 4} holds no piece, and row 10 lies
    // past the last row, 9.
    EXPECT_EQ(board::MoveNotation::Chinese(*board, {4, 4}, {4, 5}), "") << "no piece to move";
    EXPECT_EQ(board::MoveNotation::Wxf(*board, {0, 9}, {0, 10}), "") << "off the board";
}

TEST(MoveNotationRecord, WritesAGameAndKeepsUnreadableMovesAsTheyAre) {
    // zz99 names no squares. It is copied to its place in the result and the game goes on: i9h9 is
    // still read as Black's rook going from file 9 to file 8.
    const std::vector<std::string> moves = {"h2e2", "h9g7", "h0g2", "zz99", "i9h9"};
    EXPECT_EQ(board::MoveNotation::Record(kStart, moves, board::NotationStyle::Chinese),
              (std::vector<std::string>{"炮二平五", "马８进７", "马二进三", "zz99", "车９平８"}));
    EXPECT_EQ(board::MoveNotation::Record(kStart, moves, board::NotationStyle::Wxf),
              (std::vector<std::string>{"C2.5", "H8+7", "H2+3", "zz99", "R9.8"}));
}

TEST(MoveNotationRecord, AFaceDownPieceIsWrittenAsTheIdentityItTurnedOutToHave) {
    // The piece on h2 moves as a cannon, turns out to be a rook and then moves as one.
    const std::vector<std::string> moves = {"h2h6", "a9a8", "h6h9"};
    const auto reveal = [](const board::CustomVector2& from, board::Team) {
        return from == board::CustomVector2{7, 7} ? 'R' : 'r';
    };
    // The first move is still written by the slot, C2+4. The reveal takes effect after it, so the
    // same piece's next move reads R2+3.
    EXPECT_EQ(board::MoveNotation::Record(kHideStart, moves, board::NotationStyle::Wxf,
                                          board::ChineseGlyphs::Simplified, reveal),
              (std::vector<std::string>{"C2+4", "R1+1", "R2+3"}));
}

TEST(NotationBoardFen, RefusesBadBoardsNamingTheFault) {
    // One fault each: nine rows, ten squares in row 1, eight in row 2, an eleventh row, and a
    // letter that stands for no piece. The second text is a part that the error must contain.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9", "ten rows"},
        {"rnbakabnrr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR", "row 1"},
        {"rnbakabnr/8/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR", "row 2"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR/9", "more than ten"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5Q1/9/RNBAKABNR", "\"Q\""},
    };
    for (const auto& [fen, reason] : bad) {
        // A fresh string for each board, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(board::NotationBoard::FromFen(fen, &error)) << fen;
        EXPECT_NE(error.find(reason), std::string::npos) << fen << ": " << error;
    }
}

// A seeded game of legal moves (captures only now and then, so it lasts) that has not ended
// after `plies` plies; empty when the seed's game ended before.
std::vector<std::string> SeededGame(unsigned seed, int plies) {
    ChineseChessAIAPI::Engine engine;
    engine.setBoard(kStart, 0);
    std::mt19937 random(seed);
    std::vector<std::string> moves;
    for (int ply = 0; ply < plies; ++ply) {
        auto legal = engine.generateLegalMoves();
        // The game ended too early; the empty result makes the caller try the next seed.
        if (legal.empty()) return {};
        std::vector<int> quiet;
        for (const auto& item : legal)
            if (!ChineseChessAIAPI::Engine::getCaptureFlag(item.move)) quiet.push_back(item.move);
        // About three times in four a move without a capture is chosen. With none left the whole
        // list has to be used, since the remainder by a size of 0 is undefined.
        const bool takeAny = quiet.empty() || random() % 4 == 0;
        const int move =
            takeAny ? legal[random() % legal.size()].move : quiet[random() % quiet.size()];
        moves.push_back(ChineseChessAIAPI::Engine::moveToString(move));
        engine.makeMove(move);
    }
    return moves;
}

// Every legal move of the position written in one style, each text once.
void ExpectAllLegalMovesWrittenApart(ChineseChessAIAPI::Engine& engine,
                                     const board::NotationBoard& board, board::NotationStyle style,
                                     int ply) {
    std::set<std::string> seen;
    for (const auto& item : engine.generateLegalMoves()) {
        const auto squares =
            board::SquareName::ParseMove(ChineseChessAIAPI::Engine::moveToString(item.move));
        // ASSERT needs a function that returns void, and a failure leaves only this helper, not
        // the calling test.
        ASSERT_TRUE(squares);
        const std::string text =
            board::MoveNotation::Write(style, board, squares->first, squares->second);
        // insert reports false when another legal move of this position already got the same text.
        EXPECT_TRUE(seen.insert(text).second) << "ply " << ply << ": two moves read " << text;
    }
}

TEST(MoveNotationGame, AHundredMoveGameIsWrittenInBothNotations) {
    constexpr int kPlies = 200;  // a hundred moves of each side
    std::vector<std::string> moves;
    // Seeds 1 to 99 are tried in turn until a game lasts; if none does, the size check fails.
    for (unsigned seed = 1; moves.empty() && seed < 100; ++seed)
        moves = SeededGame(seed, kPlies);
    ASSERT_EQ(moves.size(), static_cast<std::size_t>(kPlies));

    const auto chinese = board::MoveNotation::Record(kStart, moves, board::NotationStyle::Chinese);
    const auto wxf = board::MoveNotation::Record(kStart, moves, board::NotationStyle::Wxf);
    ASSERT_EQ(chinese.size(), moves.size());
    ASSERT_EQ(wxf.size(), moves.size());

    // Three forms before the direction: a letter with its file (C2.5), a front or rear mark with
    // an optional file (+C.6, +P3+1), or a numbered pawn with an optional file (2P.6, 2P7.8). K is
    // not in the second form, as a side has one king.
    const std::regex wxfForm("([KAEHRCP][1-9]|[+-][AEHRCP][1-9]?|[1-5]P[1-9]?)[-+.][1-9]");
    // The engine supplies the legal moves and the notation board writes them, so both start from
    // the same position and must be moved together.
    ChineseChessAIAPI::Engine engine;
    engine.setBoard(kStart, 0);
    auto board = board::NotationBoard::FromFen(kStart);
    ASSERT_TRUE(board);
    std::ofstream out(std::filesystem::path(XQ_BIN_DIR) / ".." / "notation-game.txt");
    out << kStart << "\n";
    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
        EXPECT_TRUE(std::regex_match(wxf[ply], wxfForm)) << ply << ": " << wxf[ply];
        // These characters, full-width digits included, take three bytes each in UTF-8, so a
        // four-character move has 12.
        EXPECT_EQ(chinese[ply].size() % 3, 0u) << "whole three-byte characters: " << chinese[ply];
        // Has to run before the move is applied, since the texts describe moves from the position
        // before it.
        ExpectAllLegalMovesWrittenApart(engine, *board, board::NotationStyle::Chinese,
                                        static_cast<int>(ply));
        ExpectAllLegalMovesWrittenApart(engine, *board, board::NotationStyle::Wxf,
                                        static_cast<int>(ply));
        // Plies 0 and 1 print as "1. " and "1... ", ply 2 as "2. ".
        out << ply / 2 + 1 << (ply % 2 == 0 ? ". " : "... ") << moves[ply] << " " << chinese[ply]
            << " " << wxf[ply] << "\n";
        const auto squares = board::SquareName::ParseMove(moves[ply]);
        // Both boards now make the same move, so they agree again when the next ply starts.
        board->Apply(squares->first, squares->second);
        engine.makeMove(engine.moveFromString(moves[ply]));
    }
}

}  // namespace
