// The record file's text form and the check of position text brought in from outside: a round
// trip, a table of bad files naming their fault and line, and a table of bad positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room/FenCheck.h"
#include "room/GameRecordFile.h"
#include "room/RecordBoard.h"

namespace {

// Rows run from rank 9 down to rank 0, with capitals for Red, and the final w gives Red the first
// move. The move lists below depend on that: h2e2 is a legal opening move, while h7e7 is refused
// because it moves a Black piece.
constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

// Eight plies with the sides alternating from Red. The order matters because reading a file back
// checks each move against the position reached so far. The seventh, e2e6, is a capture: the
// cannon jumps the pawn on e3 and takes the one on e6.
game::GameRecord Opening() {
    game::GameRecord record;
    record.Reset(kStart);
    for (const char* move : {"h2e2", "h9g7", "h0g2", "i9h9", "i0h0", "b7b3", "e2e6", "g6g5"})
        record.Push(move);
    return record;
}

TEST(GameRecordFileText, WritesTheDocumentedFormAndReadsItBack) {
    const game::GameRecord record = Opening();
    const std::string text = room::GameRecordFile::Write(record);
    // Cutting the text at the second move leaves exactly the header, the start position and the
    // first move, each on its own line.
    EXPECT_EQ(text.substr(0, text.find("h9g7")),
              std::string("xiangqi-record 1\nFEN ") + kStart + "\nh2e2\n");
    const auto read = room::GameRecordFile::Read(text);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().StartFen(), record.StartFen());
    EXPECT_EQ(read.Value().Moves(), record.Moves());

    // The same file with CRLF line ends must give the same moves. The two line ends added after it
    // show that blank lines at the end are accepted, whereas a blank line between moves is a fault
    // in the table below.
    std::string windows;
    for (const char c : text) {
        if (c == '\n') windows.push_back('\r');
        windows.push_back(c);
    }
    const auto fromWindows = room::GameRecordFile::Read(windows + "\r\n\r\n");
    ASSERT_TRUE(fromWindows) << fromWindows.Error();
    EXPECT_EQ(fromWindows.Value().Moves(), record.Moves());

    // A record without moves is valid too. Its start has Black to move and already in check from
    // the rook on e1, and it must still read back unchanged.
    game::GameRecord empty;
    empty.Reset("4k4/9/9/9/9/9/9/9/4R4/3K5 b");
    const auto none = room::GameRecordFile::Read(room::GameRecordFile::Write(empty));
    ASSERT_TRUE(none) << none.Error();
    EXPECT_TRUE(none.Value().Empty());
    EXPECT_EQ(none.Value().StartFen(), "4k4/9/9/9/9/9/9/9/4R4/3K5 b");
}

struct BadFile {
    const char* name;
    std::string text;
    const char* fault;  // a part of the error
};

TEST(GameRecordFileText, BadFilesNameTheLineAndTheFault) {
    const std::string head = std::string("xiangqi-record 1\nFEN ") + kStart + "\n";
    const std::vector<BadFile> bad = {
        {"empty", "", "line 1: not a game record"},
        {"other header", "xiangqi-record 2\nFEN x\n", "line 1: not a game record"},
        {"no start", "xiangqi-record 1\n", "line 2: the start position is missing"},
        {"start without prefix", std::string("xiangqi-record 1\n") + kStart + "\n",
         "line 2: the start position is missing"},
        {"start with three kings", "xiangqi-record 1\nFEN 3kk4/9/9/9/9/9/9/9/9/4K4 w\n",
         "line 2: the start position is not usable"},
        {"move not a move", head + "h2e2\nhello\n", "line 4: the move \"hello\" cannot be played"},
        {"empty square", head + "e5e4\n", "no piece stands on e5"},
        {"wrong side", head + "h7e7\n", "Red is to move"},
        {"illegal move", head + "h2e2\nh9g7\nh0h2\n",
         "line 5: the move \"h0h2\" cannot be played: "
         "the piece on h0 cannot move to h2"},
        {"blank line inside", head + "h2e2\n\nh9g7\n", "line 4"},
        {"too large", head + std::string(room::GameRecordFile::kMaxBytes, 'a'), "too large"},
    };
    for (const BadFile& file : bad) {
        const auto read = room::GameRecordFile::Read(file.text);
        ASSERT_FALSE(read) << file.name;
        EXPECT_NE(read.Error().find(file.fault), std::string::npos)
            << file.name << ": " << read.Error();
    }
}

// The fault is matched as a part of the error, so the rest of the wording may change without
// breaking a case.
struct BadFen {
    std::string text;
    const char* fault;
};

TEST(FenCheckClassic, BadPositionsNameWhatIsWrong) {
    // Some cases hang on the whole position, not on one piece. In the last but one, the rook on d0
    // checks the king on d9: d8 is still on the rook's file, and e9 would face the Red king on e0
    // along an open file, so Black has no legal move.
    const std::vector<BadFen> bad = {
        {"", "no position text"},
        {"   \n", "no position text"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR", "side to move is missing"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR x", "not \"x\""},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9 w", "ten rows"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABN w", "row 10"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNQ w", "\"Q\""},
        {"xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w", "face-down"},
        {"rnba1abnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", "Black king"},
        {"3kk4/9/9/9/9/9/9/9/9/4K4 w", "kings"},
        {"4k4/9/9/9/9/9/9/9/9/K8 w", "outside its palace"},
        {"4k4/9/9/9/9/9/9/9/9/RRR1K4 w", "Red has 3"},
        {"4k4/9/9/9/9/9/9/9/9/3KB4 w", "elephant"},
        {"4k4/9/9/9/9/9/9/9/9/4K4 w", "capture the other king"},
        {"3k5/3R5/9/9/9/9/9/9/9/4K4 w", "capture the other king"},
        {"3k5/9/9/9/9/9/9/9/9/3RK4 b", "no legal move"},
        {std::string(300, '9'), "too long"},
    };
    for (const BadFen& fen : bad) {
        const auto checked = room::FenCheck::Classic(fen.text);
        // Value is asked for only if the check wrongly succeeded, and the assertion ends the test
        // there, so Error below is read only from a failed result.
        ASSERT_FALSE(checked) << fen.text << " gives " << (checked ? checked.Value() : "");
        EXPECT_NE(checked.Error().find(fen.fault), std::string::npos)
            << fen.text << ": " << checked.Error();
    }
}

TEST(FenCheckClassic, AGoodPositionComesBackInTheGameOwnForm) {
    // Surrounding blanks and the fields after the side to move are dropped.
    const auto pasted = room::FenCheck::Classic(
        "  rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b - - 0 1\n");
    ASSERT_TRUE(pasted) << pasted.Error();
    EXPECT_EQ(pasted.Value(), "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b");
    // The letter r is taken for Red as well, and comes back as w.
    const auto red = room::FenCheck::Classic("3k5/9/9/9/9/9/9/9/4R4/4K4 r");
    ASSERT_TRUE(red) << red.Error();
    EXPECT_EQ(red.Value(), "3k5/9/9/9/9/9/9/9/4R4/4K4 w");
}

TEST(RecordBoardRules, TheKingMayNotBeLeftInCheck) {
    auto board = room::RecordBoard::FromFen("3k5/9/9/9/9/9/9/9/4R4/4K4 b");
    ASSERT_TRUE(board);
    std::string why;
    EXPECT_FALSE(board->Play("d9e9", &why)) << "into the rook's file";
    // This starts from d9 again, so it also shows that the refused move left the king and the turn
    // as they were.
    EXPECT_TRUE(board->Play("d9d8", &why)) << why;
    EXPECT_EQ(board->ToMove(), board::Team::Red);
}

}  // namespace
