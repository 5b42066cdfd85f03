// Loading positions from FEN text, the position key and its generator, and move strings.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;
using testing::HasSubstr;
using testing::StartsWith;

// The key generator, written out independently: 32-bit xorshift with an arithmetic right shift.
uint32_t nextXorshift(uint32_t x) {
    // Unsigned arithmetic drops the bits shifted out at the top, where a signed value could
    // overflow. Starting from 1, the three steps give 8193, 8193 and 270369. A state of 0 would
    // stay 0, so the seed must not be zero.
    x ^= x << 13;
    // The cast to signed makes the shift copy the top bit downwards. A plain unsigned shift would
    // shift in zeros and give another sequence whenever the top bit is set here.
    x ^= static_cast<uint32_t>(static_cast<int32_t>(x) >> 17);
    x ^= x << 5;
    return x;
}

// The first `count` outputs of the generator started from the engine's seed.
std::vector<int32_t> xorshiftOutputs(int count) {
    std::vector<int32_t> out;
    // The seed is the state before the first draw, so it is not part of the list: out[0] is what
    // the engine's first draw returns.
    uint32_t x = 1804289383u;
    for (int i = 0; i < count; ++i) {
        x = nextXorshift(x);
        // The bits are kept and read as signed, matching the engine's 32-bit signed keys, so large
        // values show up as negative numbers in both.
        out.push_back(static_cast<int32_t>(x));
    }
    return out;
}

// The position key recomputed in the test from the engine's key table.
int32_t keyFromTable(const Engine& engine) {
    int32_t key = 0;
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        const int piece = engine.GetBoard()[cell];
        // Empty and border cells add nothing to the key, so an implementation that hashed them
        // would disagree with this one.
        if (piece == Api::EMPTY || piece == Api::OFFBOARD) continue;
        // A key's index is piece * BOARD_SIZE + cell. Codes past the end of the table, such as the
        // Black king's, read as key 0, so skipping them gives the same result as XORing them in.
        if (piece * Api::BOARD_SIZE + cell < Engine::KEY_COUNT)
            key ^= engine.GetPieceKey(piece, cell);
    }
    // The side key is mixed in when Red is to move, so two positions that differ in the side alone
    // differ by exactly this key.
    return engine.GetSide() == Api::RED ? key ^ engine.GetSideKey() : key;
}

// Expected contents of the Classic start, rank 9 first.
std::array<int, Api::BOARD_SIZE> classicStartBoard() {
    const char* ranks[10] = {"rnbakabnr", ".........", ".c.....c.", "p.p.p.p.p", ".........",
                             ".........", "P.P.P.P.P", ".C.....C.", ".........", "RNBAKABNR"};
    std::array<int, Api::BOARD_SIZE> board{};
    // The border cells have to be marked too, because the tests compare the whole array with the
    // engine's board and not just the 90 playing squares.
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell)
        board[cell] = Api::IsPlayingCell(cell) ? Api::EMPTY : Api::OFFBOARD;
    // The array has 11 cells to a row, with two border rows above rank 9 and one border column
    // left of file a. So a9 (r 0, f 0) is cell 23 and e0 (r 9, f 4) is cell 11 * 11 + 5 = 126.
    for (int r = 0; r < 10; ++r)
        for (int f = 0; f < 9; ++f)
            if (ranks[r][f] != '.') board[(r + 2) * 11 + f + 1] = Api::CHAR_TO_PIECE(ranks[r][f]);
    return board;
}

// Constructing an engine draws nothing: the state is still the seed. After each draw the state
// equals the value returned, so the output is the whole state and the sequence can be resumed from
// it.
TEST(EngineKeys, GeneratorStartsFromItsSeedAndMatchesXorshift) {
    Engine engine;
    EXPECT_FALSE(engine.HasPosition());
    EXPECT_EQ(engine.GetRandomState(), 1804289383);
    const std::vector<int32_t> expected = xorshiftOutputs(6);
    for (int32_t value : expected) {
        EXPECT_EQ(engine.random(), value);
        EXPECT_EQ(engine.GetRandomState(), value);
    }
}

TEST(EngineKeys, LoadingDrawsPieceKeysThenTheSideKey) {
    // One load draws 15 * 154 = 2310 piece keys and one side key, 2311 values in all. Two loads
    // therefore use indices 0 to 4621.
    const std::vector<int32_t> outputs = xorshiftOutputs(2 * 2311 + 1);
    Engine engine;
    engine.setBoard(kClassicStart, kClassic);
    // Keys are drawn piece by piece, and cell by cell within a piece. Every seventh cell is
    // sampled, which stops at cell 147, so the last key of the table gets its own check below.
    for (int piece = 0; piece < 15; ++piece)
        for (int cell = 0; cell < Api::BOARD_SIZE; cell += 7)
            ASSERT_EQ(engine.GetPieceKey(piece, cell), outputs[piece * Api::BOARD_SIZE + cell]);
    EXPECT_EQ(engine.GetPieceKey(14, 153), outputs[2309]);
    EXPECT_EQ(engine.GetSideKey(), outputs[2310]);
    // The state still equals the side key, which shows that it is the last value drawn by a load.
    EXPECT_EQ(engine.GetRandomState(), outputs[2310]);
    // The Black king and the Black face-down marker have no keys.
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        EXPECT_EQ(engine.GetPieceKey(Api::BLACK_KING, cell), 0);
        EXPECT_EQ(engine.GetPieceKey(Api::BLACK_HIDE, cell), 0);
    }

    // The next load continues the sequence instead of restarting it.
    engine.setBoard(kClassicStart, kClassic);
    EXPECT_EQ(engine.GetPieceKey(0, 0), outputs[2311]);
    // Index 4621 is the last draw of the second load, so the second load used exactly as many
    // values as the first.
    EXPECT_EQ(engine.GetSideKey(), outputs[2 * 2311 - 1]);
}

TEST(EngineKeys, KeyIsTheXorOfPieceKeysAndTheSideKeyForRed) {
    // Both texts describe the same placement and differ in the side to move, so the key is checked
    // with the side key mixed in and without it.
    for (std::string_view fen :
         {kClassicStart, std::string_view("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/"
                                          "RNBAKABNR b")}) {
        const auto engine = loaded(fen);
        // The stored key is compared first with the test's own sum and then with the engine's
        // recomputation. An error shared by both engine paths would still show against the first.
        EXPECT_EQ(engine->GetHashKey(), keyFromTable(*engine)) << fen;
        EXPECT_EQ(engine->generateHashKey(), engine->GetHashKey()) << fen;
    }
}

// A key is valid only within one load, because the next load draws a fresh table. Keys kept from
// before a load can't be compared with later ones. The seed is fixed, so the inequality gives the
// same result on every run and doesn't depend on luck.
TEST(EngineKeys, SamePositionLoadedTwiceGetsDifferentKeys) {
    Engine engine;
    engine.setBoard(kClassicStart, kClassic);
    const int32_t first = engine.GetHashKey();
    engine.setBoard(kClassicStart, kClassic);
    EXPECT_NE(engine.GetHashKey(), first);
    EXPECT_EQ(engine.GetHashKey(), engine.generateHashKey());
}

// Walks every legal line to `depth`, checking the incremental key after each make and take
// back against a key computed from scratch.
void checkKeysAlongLines(Engine& engine, int depth) {
    // This runs at every node, the leaves at depth 0 included. A failed ASSERT leaves just the
    // current call, so the callers above still take their moves back.
    ASSERT_EQ(engine.GetHashKey(), engine.generateHashKey());
    if (depth == 0) return;
    for (const MoveStackItem& item : engine.generateMoves(Api::ALL_MOVES)) {
        const int32_t before = engine.GetHashKey();
        // A generated move can still be refused by makeMove, which then has to leave the key as it
        // was. There is no takeBack on this path, since the refused move was not played.
        if (!engine.makeMove(item.move)) {
            ASSERT_EQ(engine.GetHashKey(), before) << Engine::moveToString(item.move);
            continue;
        }
        // The key from before the move is filed under the game ply reached after it. That history
        // is what repetition checks can compare against.
        ASSERT_EQ(engine.GetRepetitionKey(engine.GetGamePly()), before);
        checkKeysAlongLines(engine, depth - 1);
        engine.takeBack();
        ASSERT_EQ(engine.GetHashKey(), before) << Engine::moveToString(item.move);
    }
}

TEST(EngineKeys, IncrementalKeyEqualsTheKeyFromScratch) {
    // One position has Red to move and the other Black, so the side key is toggled in both
    // directions. Three plies let captures, replies and their undoing nest.
    for (std::string_view fen : {std::string_view("r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/"
                                                  "1CcC5/9/2BAKAB2 w"),
                                 std::string_view("2bak4/4a4/4b4/9/2n1c4/9/4N4/2C6/3R5/4K4 b")}) {
        SCOPED_TRACE(fen);
        auto engine = loaded(fen);
        checkKeysAlongLines(*engine, 3);
    }
    auto hide = loaded(kHideStart, kHide);
    checkKeysAlongLines(*hide, 2);
}

// The Black king has no piece keys, so moving it toggles nothing but the side. The Red king does
// have them, and its move also swaps the key of d0 for that of d1.
TEST(EngineKeys, BlackKingMovesChangeOnlyTheSideKey) {
    auto engine = loaded("4k4/9/9/9/9/9/9/9/9/3K5 b");
    const int32_t before = engine->GetHashKey();
    ASSERT_EQ(engine->makeMove(engine->moveFromString("e9e8")), 1);
    EXPECT_EQ(engine->GetHashKey(), before ^ engine->GetSideKey());
    engine->takeBack();
    engine->setBoard("4k4/9/9/9/9/9/9/9/9/3K5 w", kClassic);
    // This must be read after the reload, which replaces both the piece keys and the side key. The
    // value taken before the first move belongs to the old table.
    const int32_t redBefore = engine->GetHashKey();
    ASSERT_EQ(engine->makeMove(engine->moveFromString("d0d1")), 1);
    EXPECT_EQ(engine->GetHashKey(), redBefore ^ engine->GetSideKey() ^
                                        engine->GetPieceKey(Api::RED_KING, Api::D0) ^
                                        engine->GetPieceKey(Api::RED_KING, Api::D1));
}

TEST(EngineFen, ClassicStartFields) {
    const auto engine = loaded(kClassicStart);
    EXPECT_TRUE(engine->HasPosition());
    EXPECT_EQ(engine->GetBoard(), classicStartBoard());
    EXPECT_EQ(engine->GetBoard()[Api::A9], Api::BLACK_ROOK);
    EXPECT_EQ(engine->GetBoard()[Api::E0], Api::RED_KING);
    EXPECT_EQ(engine->GetKingSquare(Api::RED), Api::E0);
    EXPECT_EQ(engine->GetKingSquare(Api::BLACK), Api::E9);
    EXPECT_EQ(engine->GetSide(), Api::RED);
    EXPECT_EQ(engine->GetSixty(), 0);
    EXPECT_EQ(engine->GetMode(), kClassic);
    EXPECT_EQ(engine->GetMoveStackSize(), 0);
    EXPECT_EQ(engine->GetSearchPly(), 0);
    EXPECT_EQ(engine->GetGamePly(), 0);
    // In the Classic game this second board stays zero everywhere, under the kings as well. The
    // Hide game fills it, with a king recorded there under its own code.
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell)
        EXPECT_EQ(engine->GetTempBoard()[cell], 0) << "cell " << cell;
}

TEST(EngineFen, AlternativeLettersForElephantAndHorse) {
    const auto engine = loaded("rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR w");
    EXPECT_EQ(engine->GetBoard(), classicStartBoard());
}

TEST(EngineFen, SideAndHalfMoveFields) {
    struct Case {
        const char* fen;
        int side;
        int sixty;
    };
    // The half-move count is found from the end of the text, as the second-to-last field: "w - -
    // 12 40" gives 12 and the shorter "w 7 8" gives 7. The whole field must read as a number, so
    // "12x" counts as 0 and not as 12, while a leading plus sign is accepted.
    const Case cases[] = {
        {"4k4/9/9/9/9/9/9/9/9/4K4 w", Api::RED, 0},
        {"4k4/9/9/9/9/9/9/9/9/4K4 r", Api::RED, 0},
        {"4k4/9/9/9/9/9/9/9/9/4K4 b", Api::BLACK, 0},
        {"4k4/9/9/9/9/9/9/9/9/4K4 x", Api::RED, 0},  // any letter but b is Red
        {"4k4/9/9/9/9/9/9/9/9/4K4 b - - 12 40", Api::BLACK, 12},
        {"4k4/9/9/9/9/9/9/9/9/4K4 w 7 8", Api::RED, 7},
        {"4k4/9/9/9/9/9/9/9/9/4K4 w 7", Api::RED, 0},  // the second-to-last field is "w"
        {"4k4/9/9/9/9/9/9/9/9/4K4 w - - abc 1", Api::RED, 0},
        {"4k4/9/9/9/9/9/9/9/9/4K4 w - - 12x 1", Api::RED, 0},
        {"4k4/9/9/9/9/9/9/9/9/4K4 w - - +5 1", Api::RED, 5},
        // Fields lie between single spaces: a trailing space ends an empty last field, and
        // two spaces in a row hold an empty field.
        {"4k4/9/9/9/9/9/9/9/9/4K4 w - - 12 40 ", Api::RED, 40},
        {"4k4/9/9/9/9/9/9/9/9/4K4 w - - 12  40", Api::RED, 0},
    };
    // The kings face each other on an open file in these texts. Loading accepts that, which lets
    // the cases stay this small.
    for (const Case& c : cases) {
        const auto engine = loaded(c.fen);
        EXPECT_EQ(engine->GetSide(), c.side) << c.fen;
        EXPECT_EQ(engine->GetSixty(), c.sixty) << c.fen;
    }
}

TEST(EngineFen, RankForms) {
    struct Case {
        const char* fen;
        int blackKing;
    };
    // Digits in a row are added one by one: "3k32" is 3 + 1 + 3 + 2 = 9 files with the king on d9,
    // and the "32" is not read as thirty-two.
    for (const Case& c :
         {Case{"4k4/9/9/9/9/9/9/9/9/4K4 w", Api::E9},
          Case{"1111k1111/9/9/9/9/9/9/9/9/4K4 w", Api::E9},
          Case{"k8/9/9/9/9/9/9/9/9/4K4 w", Api::A9}, Case{"8k/9/9/9/9/9/9/9/9/4K4 w", Api::I9},
          Case{"3k32/9/9/9/9/9/9/9/9/4K4 w", Api::D9}}) {
        const auto engine = loaded(c.fen);
        EXPECT_EQ(engine->GetKingSquare(Api::BLACK), c.blackKing) << c.fen;
        EXPECT_EQ(engine->GetBoard()[c.blackKing], Api::BLACK_KING) << c.fen;
        // Counting the pieces catches a stray one written to another square, which the two checks
        // on the king's square would miss.
        int pieces = 0;
        for (int cell = 0; cell < Api::BOARD_SIZE; ++cell)
            pieces +=
                engine->GetBoard()[cell] != Api::EMPTY && engine->GetBoard()[cell] != Api::OFFBOARD;
        EXPECT_EQ(pieces, 2) << c.fen;
    }
}

TEST(EngineFen, FaceDownPiecesTakeTheIdentityOfTheirSquare) {
    struct Case {
        const char* fen;
        int mode;
        int square;
        // The first value is what the main board holds, the identity the engine plays with. The
        // second is the mark on the temp board, which tells whether the piece is still face-down
        // and whose letter it was.
        int board;
        int temp;
    };
    // For an X on a9 the main board gets a Black rook, since Black's rook starts there, while the
    // temp board keeps the Red face-down mark from the capital letter.
    const Case cases[] = {
        {"x3k4/9/9/9/9/9/9/9/9/4K4 w", kHide, Api::A9, Api::BLACK_ROOK, Api::BLACK_HIDE},
        // The square decides, not the case of the letter.
        {"X3k4/9/9/9/9/9/9/9/9/4K4 w", kHide, Api::A9, Api::BLACK_ROOK, Api::RED_HIDE},
        {"4k4/9/9/9/9/9/9/9/9/X3K4 w", kHide, Api::A0, Api::RED_ROOK, Api::RED_HIDE},
        {"4k4/9/9/9/9/9/9/9/9/x3K4 w", kHide, Api::A0, Api::RED_ROOK, Api::BLACK_HIDE},
        {"4k4/9/9/9/9/9/4x4/9/9/4K4 w", kHide, Api::E3, Api::RED_PAWN, Api::BLACK_HIDE},
        {"4k4/9/9/4X4/9/9/9/9/9/4K4 w", kHide, Api::E6, Api::BLACK_PAWN, Api::RED_HIDE},
        {"4k4/9/1X7/9/9/9/9/9/9/4K4 w", kHide, Api::B7, Api::BLACK_CANNON, Api::RED_HIDE},
        {"4k4/9/9/9/9/9/9/7x1/9/4K4 w", kHide, Api::H2, Api::RED_CANNON, Api::BLACK_HIDE},
        {"4k4/9/9/9/9/9/9/9/9/1X1XKX1X1 w", kHide, Api::B0, Api::RED_KNIGHT, Api::RED_HIDE},
        {"4k4/9/9/9/9/9/9/9/9/1X1XKX1X1 w", kHide, Api::D0, Api::RED_ADVISOR, Api::RED_HIDE},
        {"4k4/9/9/9/9/9/9/9/9/2X1KX1X1 w", kHide, Api::C0, Api::RED_BISHOP, Api::RED_HIDE},
        // Squares where no piece starts, and the kings' squares, keep the face-down code.
        {"4k4/9/9/9/4x4/9/9/9/9/4K4 w", kHide, Api::E5, Api::BLACK_HIDE, Api::BLACK_HIDE},
        {"4k4/9/9/9/4X4/9/9/9/9/4K4 w", kHide, Api::E5, Api::RED_HIDE, Api::RED_HIDE},
        {"3kx4/9/9/9/9/9/9/9/9/4K4 w", kHide, Api::E9, Api::BLACK_HIDE, Api::BLACK_HIDE},
        {"4k4/9/9/9/9/9/9/9/9/3KX4 w", kHide, Api::E0, Api::RED_HIDE, Api::RED_HIDE},
        // A face-up piece of the Hide game is recorded under its own code.
        {"4k4/9/9/9/9/9/9/9/9/R3K4 w", kHide, Api::A0, Api::RED_ROOK, Api::RED_ROOK},
        {"4k4/9/9/9/9/9/9/9/9/R3K4 w", kHide, Api::E0, Api::RED_KING, Api::RED_KING},
        // In the Classic game a marker stays a marker and nothing is face-down.
        {"4k4/9/9/9/9/9/9/9/9/x3K4 w", kClassic, Api::A0, Api::BLACK_HIDE, Api::EMPTY},
        {"X3k4/9/9/9/9/9/9/9/9/4K4 w", kClassic, Api::A9, Api::RED_HIDE, Api::EMPTY},
    };
    for (const Case& c : cases) {
        const auto engine = loaded(c.fen, c.mode);
        SCOPED_TRACE(std::string(c.fen) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(engine->GetMode(), c.mode);
        EXPECT_EQ(engine->GetBoard()[c.square], c.board);
        EXPECT_EQ(engine->GetTempBoard()[c.square], c.temp);
    }
}

TEST(EngineFen, HideStartReadsAsTheClassicLayoutWithFaceDownMarks) {
    const auto engine = loaded(kHideStart, kHide);
    EXPECT_EQ(engine->GetBoard(), classicStartBoard());
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        const int piece = engine->GetBoard()[cell];
        // The default also covers the border: the temp board holds EMPTY there although the main
        // board holds OFFBOARD.
        int expected = Api::EMPTY;
        if (piece == Api::RED_KING || piece == Api::BLACK_KING)
            expected = piece;
        else if (piece != Api::EMPTY && piece != Api::OFFBOARD)
            expected = Api::PIECE_COLOR[piece] == Api::RED ? Api::RED_HIDE : Api::BLACK_HIDE;
        EXPECT_EQ(engine->GetTempBoard()[cell], expected) << "cell " << cell;
    }
}

struct BadFen {
    const char* fen;
    int mode;
    const char* message;
};

// These texts serve two tests, one on a new engine and one on an engine with a game in progress. A
// face-down X on e0 counts as no Red king, because a king's square gives it no identity. "4k5"
// fails because 4 + 1 + 5 makes ten files.
const BadFen kBadFens[] = {
    {"4k4/9/9/9/9/9/9/9/9/3QK4 w", kClassic, "unknown piece letter 'Q'"},
    {"4k4/9/9/9/9/9/9/9/9/3zK4 w", kHide, "unknown piece letter 'z'"},
    {"4k4/9/9/9/9/9/9/9/9/4K4R w", kClassic, "would land outside the playing area"},
    {"4k5/9/9/9/9/9/9/9/9/4K4 w", kClassic, "outside the playing area"},
    {"4k4/9/9/9/9/9/9/9/9/4K4/9 w", kClassic, "would land outside the playing area"},
    {"4k3/9/9/9/9/9/9/9/9/4K4 w", kClassic, "ends early"},
    {"4k4/9/9/4K4 w", kClassic, "ends early"},
    {"", kClassic, "ends early"},
    {"4k4/9/9/9/9/9/9/9/9/4K4", kClassic, "no side field"},
    {"4k4/9/9/9/9/9/9/9/9/4K4 ", kClassic, "no side field"},
    {"4k4/9/9/9/9/9/9/9/9/9 w", kClassic, "no Red king"},
    {"9/9/9/9/9/9/9/9/9/4K4 w", kClassic, "no Black king"},
    {"4k4/9/9/9/9/9/9/9/9/4X4 w", kHide, "no Red king"},
    {"4k4/9/9/9/9/9/9/9/9/3K*4 w", kClassic, "unexpected character"},
};

TEST(EngineFen, RejectedTextNamesTheFault) {
    for (const BadFen& bad : kBadFens) {
        // A new engine for each text is what makes the checks after the catch meaningful: any
        // loaded position or drawn key could come only from the rejected call.
        Engine engine;
        SCOPED_TRACE(bad.fen);
        try {
            // The type caught is the specific one, so another exception would escape and fail the
            // test. ADD_FAILURE does not return, so the state checks below run even when a bad
            // text is accepted.
            engine.setBoard(bad.fen, bad.mode);
            ADD_FAILURE() << "accepted";
        } catch (const engine::FenError& error) {
            EXPECT_THAT(error.what(), StartsWith("bad FEN: "));
            EXPECT_THAT(error.what(), HasSubstr(bad.message));
        }
        // Nothing was loaded and no keys were drawn.
        EXPECT_FALSE(engine.HasPosition());
        EXPECT_EQ(engine.GetRandomState(), 1804289383);
    }
}

TEST(EngineFen, ModeOtherThanClassicOrHideIsRejected) {
    for (int mode : {-1, 2}) {
        Engine engine;
        try {
            engine.setBoard(kClassicStart, mode);
            ADD_FAILURE() << "mode " << mode << " accepted";
        } catch (const engine::EngineError& error) {
            EXPECT_THAT(error.what(), HasSubstr("mode"));
        }
        EXPECT_FALSE(engine.HasPosition());
    }
}

TEST(EngineFen, RejectedTextLeavesThePreviousPositionAsItWas) {
    auto engine = loaded(kHideStart, kHide);
    // A move is played first so that the state to be kept includes game history and not just a
    // freshly loaded board.
    ASSERT_EQ(engine->makeMove(engine->moveFromString("h2e2")), 1);
    const Snapshot before = snapshot(*engine, false);
    const int32_t randomState = engine->GetRandomState();
    const int32_t sideKey = engine->GetSideKey();
    const int32_t someKey = engine->GetPieceKey(Api::RED_PAWN, Api::A3);
    const int mode = engine->GetMode();

    std::vector<BadFen> all(std::begin(kBadFens), std::end(kBadFens));
    // The text is valid here and the mode alone is wrong, so this entry shows that the mode check
    // also comes before any change of state.
    all.push_back({kClassicStart.data(), 2, "mode"});
    for (const BadFen& bad : all) {
        SCOPED_TRACE(bad.fen);
        // The same engine takes the whole list, so damage from one text would also show at the
        // next. EngineError matches the FEN errors too, which means they must stay derived from
        // it.
        EXPECT_THROW(engine->setBoard(bad.fen, bad.mode), engine::EngineError);
        expectSameState(before, snapshot(*engine, false));
        EXPECT_EQ(engine->GetRandomState(), randomState);
        EXPECT_EQ(engine->GetSideKey(), sideKey);
        EXPECT_EQ(engine->GetPieceKey(Api::RED_PAWN, Api::A3), someKey);
        EXPECT_EQ(engine->GetMode(), mode);
    }
    // The kept position is still playable.
    engine->takeBack();
    // Taking back h2e2 after the rejected loads brings back the starting layout, so the undo
    // record survived them along with the board.
    EXPECT_EQ(engine->GetBoard(), classicStartBoard());
}

TEST(EngineMoveStrings, MoveFromStringFindsTheGeneratedMove) {
    auto engine = loaded(kClassicStart);
    const int cannon = engine->moveFromString("h2e2");
    EXPECT_EQ(Engine::getSourceSquare(cannon), Api::H2);
    // The raw numbers fix the board geometry as well as the names: h2 is (7 + 2) * 11 + 7 + 1 =
    // 107, and e2, three files to the left, is 104.
    EXPECT_EQ(Engine::getSourceSquare(cannon), 107);
    EXPECT_EQ(Engine::getTargetSquare(cannon), Api::E2);
    EXPECT_EQ(Engine::getTargetSquare(cannon), 104);
    EXPECT_EQ(Engine::getSourcePiece(cannon), Api::RED_CANNON);
    EXPECT_EQ(Engine::getCaptureFlag(cannon), 0);

    // Piece codes and the capture flag come from the position, not from the text.
    const int capture = engine->moveFromString("b2b9");
    EXPECT_EQ(capture, Engine::encodeMove(Api::B2, Api::B9, Api::RED_CANNON, Api::BLACK_KNIGHT, 1));

    // The first four characters are read and the rest ignored.
    EXPECT_EQ(engine->moveFromString("h2e2 and more"), cannon);
    // Text that names no move of the side to move gives 0 and does not throw. The rook's path to
    // a5 is blocked by its own pawn on a3, e2 is empty, and i9i8 is a Black move while Red is to
    // move.
    for (const char* none : {"a0a5", "e2e3", "i9i8", "h2h2", "z9z9", "xxxx"})
        EXPECT_EQ(engine->moveFromString(none), 0) << none;
    // Fewer than four characters cannot name two squares, and that is an error, unlike a
    // well-sized text that matches no move.
    for (const char* shortText : {"", "h", "h2", "h2e"})
        EXPECT_THROW(engine->moveFromString(shortText), engine::EngineError)
            << '"' << shortText << '"';

    engine->setBoard("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", kClassic);
    EXPECT_EQ(engine->moveFromString("h7e7"),
              Engine::encodeMove(Api::H7, Api::E7, Api::BLACK_CANNON, 0, 0));
    // The same text that found a move for Red now gives 0, because the move list belongs to the
    // side to move.
    EXPECT_EQ(engine->moveFromString("h2e2"), 0);
}

TEST(EngineMoveStrings, EveryGeneratedMoveSurvivesARoundTrip) {
    for (std::string_view fen :
         {kClassicStart, std::string_view("r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/"
                                          "2BAKAB2 w")}) {
        auto engine = loaded(fen);
        // Comparing the full encoded move checks the piece codes and capture flag too. It also
        // shows that no two moves in a list share the same text, since one of them would then come
        // back as the other.
        for (const MoveStackItem& item : engine->generateMoves(Api::ALL_MOVES)) {
            const std::string text = Engine::moveToString(item.move);
            ASSERT_EQ(text.size(), 4u);
            EXPECT_EQ(engine->moveFromString(text), item.move) << text;
        }
    }
}

}  // namespace

// In the Hide game the output is not the input again: "x" on a9 is written as "r" and "X" on i0 as
// "R", so the face-down marks are lost on the way. The side and counter fields are not written
// either. The names used here are still visible, because the unnamed namespace's using-directive
// reaches the rest of the file.
TEST(EnginePlacement, WritesTheBoardBackAsAPlacementField) {
    // Digits merge runs of empty squares; face-down pieces keep their loaded identity in Hide.
    const struct {
        const char* fen;
        int mode;
        const char* placement;
    } cases[] = {
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", kClassic,
         "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR"},
        {"1111k1111/9/9/9/9/9/9/9/9/3K5 b", kClassic, "4k4/9/9/9/9/9/9/9/9/3K5"},
        {"x3k4/9/9/9/9/9/9/9/9/4K3X w", kHide, "r3k4/9/9/9/9/9/9/9/9/4K3R"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loaded(c.fen, c.mode)->PlacementText(), c.placement) << c.fen;
}
