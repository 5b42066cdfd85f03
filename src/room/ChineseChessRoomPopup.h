#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Chess.h"
#include "board/ChessBoard.h"
#include "board/ChineseChessMode.h"
#include "board/CustomVector2.h"
#include "board/Team.h"
#include "game/ChessGame.h"
#include "game/GameRecord.h"
#include "game/GameStart.h"
#include "game/RepetitionRules.h"
#include "host/core/Vector2.h"
#include "host/scene/Component.h"
#include "host/scene/RoutineHandle.h"
#include "room/BotSearch.h"
#include "room/BotTurnOptions.h"
#include "room/RoomScene.h"

namespace room {

class ChessController;
class DebugController;
class InroomHost;
class PiecePalette;
class RemoteEngineClient;

// The board of a game screen: it shows one game (ChessGame, which holds the position, the side
// to move, the captured pieces, the record, the repetition rules and the bot's side and level)
// with its piece views, markers, captured rows and banners, takes the player's taps and runs
// the bot's turn. The game applies every move and says what it did; the room slides the piece,
// shows check and the end of the game, and hands the turn on; Fight plays a move given as its
// JSON move and capture records. Main thread only; the bot's search runs on a worker thread
// and sees only the position text.
//
// An interactive board (the in-room screen's) counts moves, reports the end of a game to its
// host and runs the bot's turns; the help room's board only replays moves and answers taps
// with a hint.
class ChineseChessRoomPopup : public host::Component {
  public:
    using BoardPositions = std::array<std::array<host::Vector2, board::ChessBoard::ColumnBoard>,
                                      board::ChessBoard::RowBoard>;

    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kBotStartSeconds = 0.2f;
    static constexpr float kPlayShakeSeconds = 0.3f;
    // The check banner shows this long; the ring on the king stays while the check lasts.
    static constexpr float kCheckBannerSeconds = 1.5f;

    // File letter to column ("a" 0 .. "i" 8) and column to file letter.
    static const std::map<std::string, int, std::less<>> FENToPos;
    static constexpr std::string_view PosToFEN = "abcdefghi";

    bool interatable = true;

    ChineseChessRoomPopup();
    ~ChineseChessRoomPopup() override;

    // --- Set-up ------------------------------------------------------------------------------
    // Takes the scene objects and computes the two square grids from the anchors.
    void SetScene(RoomScene scene);
    const RoomScene& Scene() const { return scene_; }
    // The in-room screen; used only when the board is interactive. Not owned.
    void SetInroomHost(InroomHost* host) { uiInroomView_ = host; }
    // Where the piece views take their colours from; null draws Red in red with colour set 0.
    void SetPalette(PiecePalette* palette) { palette_ = palette; }
    PiecePalette* Palette() const { return palette_; }
    void SetBotTurnOptions(BotTurnOptions options);

    // --- The game ----------------------------------------------------------------------------
    // Starts the game of `start` with fresh piece records. Stops a running bot turn, and starts
    // one when the bot moves first.
    void NewGame(const game::GameStart& start);
    // The same with these pieces on the board (each on its square) and these already captured;
    // the game owns them from now on.
    void NewGame(board::ChineseChessMode mode, std::vector<std::unique_ptr<board::Chess>> chessLst,
                 std::vector<std::unique_ptr<board::Chess>> chessDeadLst, board::Team teamFirst,
                 std::vector<board::CustomVector2> lastPosLst, bool isReverse,
                 std::optional<board::Team> botTeam, int botLv);
    // Applies one move: the move record {"i", "p": {"X", "Y"}, optional "s", "ic"}, the capture
    // record {"i", optional "s", "ic"} or null, the side to move next and the squares to mark.
    void Fight(const nlohmann::json& gsChess, const nlohmann::json* gsChessEat,
               board::Team nextTeam, std::vector<board::CustomVector2> lastPosLst);
    // A piece view was tapped; null deselects.
    void OnChessControllerSelect(ChessController* chessController);
    // A destination marker was tapped.
    void OnDebugControllerSelect(DebugController* debugController);
    // Starts the bot's turn (interactive boards only), stopping one that still runs.
    void BotCheckFight();
    // Stops a running bot turn and abandons its search; the overlay is hidden.
    void StopBotTurn();

    ChessController* GetChessController(int id) const;
    // Redraws the pieces and the last-move markers and tests the side to move: true when it
    // has lost (mated, or left with no legal move).
    bool ReDraw();
    void ReDrawChessEat();
    const BoardPositions& GetBoardPos() const { return isReverse_ ? boardPosReverse_ : boardPos_; }
    static bool IsMoveRevert(std::string_view move1, std::string_view move2);

    // --- State, for the screens and tests ----------------------------------------------------
    // The game the board shows.
    const game::ChessGame& Game() const { return game_; }
    board::ChineseChessMode Mode() const { return game_.Mode(); }
    bool IsReverse() const { return isReverse_; }
    board::Team CurrentTeam() const { return game_.CurrentTeam(); }
    std::optional<board::Team> BotTeam() const { return game_.BotTeam(); }
    int BotLv() const { return game_.BotLv(); }
    bool IsChieuTuonging() const { return isChieuTuonging_; }
    // The game has ended (a side was mated or cannot move).
    bool IsGameOver() const { return gameOver_; }
    // A move is sliding into place.
    bool IsMoving() const { return moving_; }
    bool IsBotTurnRunning() const;
    const board::ChessGrid& Grid() const { return game_.Grid(); }
    const std::vector<std::string>& LastMoveLst() const { return game_.LastMoveLst(); }
    // The start position and every move of the current game.
    const game::GameRecord& Record() const { return game_.Record(); }
    // The repetition rules' view of the current game.
    const game::RepetitionRules& Repetition() const { return game_.Repetition(); }
    // The legal moves of the side to move that the repetition rules forbid, as move strings.
    std::vector<std::string> ForbiddenMoves() const { return game_.ForbiddenMoves(); }
    // What the current game was started with (pieces with their dealt identities, the bot).
    const game::GameStart& StartOfGame() const { return game_.StartOfGame(); }
    const std::vector<board::CustomVector2>& LastPosLst() const { return game_.LastPosLst(); }
    const std::vector<board::Chess*>& RedChessLst() const { return game_.Position().red; }
    const std::vector<board::Chess*>& BlackChessLst() const { return game_.Position().black; }
    const std::vector<board::Chess*>& RedDeadChessLst() const {
        return game_.DeadOf(board::Team::Red);
    }
    const std::vector<board::Chess*>& BlackDeadChessLst() const {
        return game_.DeadOf(board::Team::Black);
    }
    ChessController* CurrentSelect() const;
    const std::vector<ChessController*>& ChessControllers() const { return chessControllerLst_; }
    const std::vector<DebugController*>& DebugControllers() const { return debugControllerLst_; }
    const std::vector<ChessController*>& RedDeadControllers() const {
        return redDeadChessControllerLst_;
    }
    const std::vector<ChessController*>& BlackDeadControllers() const {
        return blackDeadChessControllerLst_;
    }
    // The position text of the current grid and side to move, as the bot's engine reads it.
    std::string BoardFen() const { return game_.Fen(); }
    // The legal destinations of a piece on the current grid (own king left safe).
    std::vector<board::CustomVector2> LegalDestinations(board::Chess& chess) {
        return game_.LegalDestinations(chess);
    }

    // --- Taking moves back and restoring a game (ChineseChessRoomPopupReplay.cpp) ------------
    // Starts the game of `start` again and lets the game play `moves` at once: no slide,
    // sound, banner, move count or end report. The bot's turn then starts when it is its move.
    // A move that is not legal where it stands is logged and ends the replay there: false.
    bool Replay(const game::GameStart& start, const std::vector<std::string>& moves);
    // Whether Undo would take a move back: the player has a move in the record and nothing
    // slides; the game may have ended.
    bool CanUndo() const;
    // Takes back the player's last move and the bot's answer; while the bot still thinks, its
    // search is stopped and only the player's move is taken back. False when nothing was.
    bool Undo();

  protected:
    void OnDestroy() override;

  private:
    void ComputeBoardPositions();
    void Deselect();
    void ShowBanner(std::string_view textKey) const;
    void ShakePlayButton() const;
    void ShowMarkers(const std::vector<board::CustomVector2>& destinations);
    DebugController* MarkerAt(std::size_t index);
    ChessController* PieceViewAt(std::size_t index);
    static ChessController* CloneView(const host::Template& from, host::Node* parent,
                                      ChineseChessRoomPopup* room);
    void ShowDeadRow(const std::vector<board::Chess*>& pieces, std::vector<ChessController*>& views,
                     host::Node* parent);
    void ClearViews();
    // Starts `start` with these piece records.
    void StartGame(const game::GameStart& start, std::vector<std::unique_ptr<board::Chess>> onBoard,
                   std::vector<std::unique_ptr<board::Chess>> dead);
    // Counts a move of the player's game and plays its sound.
    void CountMove();
    // Shows a move the game has applied: counts it, slides its piece and finishes it.
    void ShowMove(const game::MoveReport& report);
    // Slides the moved piece to its square, then finishes the move with the verdict on the game
    // after it (judged then when not known).
    void SlideMove(const board::Chess& mover, board::CustomVector2 target, bool captured,
                   std::optional<game::GameVerdict> verdict);
    void FinishFight(bool captured, std::optional<game::GameVerdict> verdict);
    // Draws the pieces on the board and the last-move markers.
    void DrawPieces();
    // Shows the check or checkmate banner of the side to move.
    void ShowCheck(bool attacked, bool canMove);
    host::Routine HideCheckBannerLater();
    void MarkKingInCheck(bool attacked);
    const host::Node* BandOf(board::Team team) const;
    // Tells the player, once a game, that an online level plays on the built-in engine.
    void NoticeBuiltInLevel();
    // Ends the game when the verdict is an end by the repetition rules; true then.
    bool EndByRepetitionRules(const game::GameVerdict& verdict);
    void ShowBanForbidden(game::MoveRefusal refusal) const;

    void PlayRoomSound(std::string_view clip) const;

    void ShowThinking();
    host::Routine IEBotCheckFight();
    std::string AskRemoteEngine(const std::string& fen, const std::string& banMove);
    void PlayBotMove(const std::string& move);

    RoomScene scene_;
    InroomHost* uiInroomView_ = nullptr;
    PiecePalette* palette_ = nullptr;
    BotTurnOptions botTurnOptions_;

    BoardPositions boardPos_{};
    BoardPositions boardPosReverse_{};

    game::ChessGame game_;
    std::vector<ChessController*> chessControllerLst_;
    std::vector<DebugController*> debugControllerLst_;
    std::vector<ChessController*> blackDeadChessControllerLst_;
    std::vector<ChessController*> redDeadChessControllerLst_;

    host::Weak<ChessController> currentChessControllerSelect_;
    bool isReverse_ = false;
    // A replay runs: moves apply at once, silently, with no bot turn or end report.
    bool replaying_ = false;
    host::RoutineHandle botCheckFightHandle_;
    host::RoutineHandle checkBannerHandle_;
    bool builtInNoticeShown_ = false;
    bool isChieuTuonging_ = false;
    bool gameOver_ = false;
    bool moving_ = false;
    // Bumped by every new game, so a slide of the game before finishes nothing.
    int gameSerial_ = 0;

    BotSearch botSearch_;
    std::unique_ptr<RemoteEngineClient> remote_;
};

}  // namespace room
