#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/ChessLayout.h"
#include "config/PlayerSettings.h"
#include "game/GameRecord.h"
#include "host/core/HandlerList.h"
#include "host/core/Weak.h"
#include "host/device/ClipboardWriter.h"
#include "host/device/StoreReviewTexts.h"
#include "host/device/UrlOpener.h"
#include "host/scene/Node.h"
#include "host/scene/RoutineHandle.h"
#include "host/scene/Template.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "room/InroomHost.h"
#include "room/PiecePalette.h"
#include "screens/InroomAnalytics.h"
#include "screens/InroomSettingPanels.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UIInroomSetting1Controller.h"
#include "screens/UndoHintControls.h"
#include "ui/core/UIViewBase.h"
#include "ui/core/ViewArgument.h"

namespace room {
class ChineseChessRoomPopup;
class RoomHint;
struct SavedGame;
}  // namespace room

namespace screens {

class UIMoveListPanel;

// The game screen of the three games against the bot: Classic, Hide and the hard puzzles. It
// starts the board, shows the level title, restarts or leaves the game (asking first once a
// move was made), counts finished games, plays the victory or defeat banner, marks a solved
// puzzle and offers the next one, and decides when to ask for a store review. The player is
// always Red at the bottom; the bot plays Black. Every press is reported with the screen's id
// as the event name and the action as the content. Its stored values (the level and side
// choices, the play statistics, the review flag and the solved markers) and the values of the
// run are the player's settings (PlayerSettings), which its static accessors reach. Beside it:
// InroomStatistics counts the games, InroomReviewPrompt decides on and asks for the review,
// InroomAnalytics reports, UndoHintControls runs the take-back and hint buttons and
// InroomSettingPanels the settings panels.
class UIInroomView : public Quorin::MiniPopup::Core::UIViewBase,
                     public room::InroomHost,
                     public room::PiecePalette {
  public:
    // The stored keys, kept by the player's settings.
    static constexpr std::string_view kLevelKey = PlayerSettings::kLevelKey;
    static constexpr std::string_view kLevelHardKey = PlayerSettings::kLevelHardKey;
    static constexpr std::string_view kColorKey = PlayerSettings::kColorKey;
    static constexpr std::string_view kFirstClassicKey = PlayerSettings::kFirstClassicKey;
    static constexpr std::string_view kFirstHideKey = PlayerSettings::kFirstHideKey;
    static constexpr std::string_view kTotalPlayCountKey = PlayerSettings::kTotalPlayCountKey;
    static constexpr std::string_view kTotalPlayWinKey = PlayerSettings::kTotalPlayWinKey;
    static constexpr std::string_view kTotalPlayLoseKey = PlayerSettings::kTotalPlayLoseKey;
    static constexpr std::string_view kIsReviewKey = PlayerSettings::kIsReviewKey;
    static constexpr std::string_view kHardModeKeyPrefix = PlayerSettings::kHardModeKeyPrefix;
    static constexpr std::string_view kHintLevelKey = PlayerSettings::kHintLevelKey;
    // The hint level that follows the bot's level.
    static constexpr int kHintLevelOfBot = PlayerSettings::kHintLevelOfBot;

    static constexpr int kDefaultLevel = PlayerSettings::kDefaultLevel;
    // The bot level of the hard puzzles: the strongest local one.
    static constexpr int kHardBotLevel = 7;

    // The games, as the view argument gives them.
    static constexpr int kClassic = 0;
    static constexpr int kHide = 1;
    static constexpr int kHard = 2;
    // A second argument `true` continues the saved game instead of starting a new one.

    // Reports a named event: event name, content, error.
    using EventLog = InroomAnalytics::EventLog;
    // An event attribute's value: an integer or a text.
    using EventValue = InroomAnalytics::EventValue;
    using EventAttributes = InroomAnalytics::EventAttributes;
    // Reports an event with attributes, in their order.
    using CustomEventLog = InroomAnalytics::CustomEventLog;

    // What the screen needs from the program; any part may be empty.
    struct Services {
        EventLog logCustom;
        CustomEventLog customEvent;
        // The store review: the dialog opens the store link through the opener.
        host::UrlOpener openUrl;
        std::string storeLink;
        host::StoreReviewTexts reviewTexts;
        // Deals the Hide game; empty: the host's random source.
        board::ChessLayout::RandomRange random;
        // The move list panel copies the record here and pastes positions from here.
        host::ClipboardWriter clipboard;
        std::function<std::string()> clipboardText;
        // Where saved games go (the folder "records" inside it); empty: nothing is saved.
        std::filesystem::path dataDirectory;
        // Whether a new player's first Classic and first Hide game open with the level
        // choice; empty: never.
        std::function<bool()> offerFirstLevel;
    };

    // The scene parts the screen drives, made by its layout.
    struct Parts {
        // Where the board is built when the screen joins its scene.
        host::Node* roomParent = nullptr;
        host::Text* levelTxt = nullptr;
        // Below the bar in the puzzles: the pack's difficulty and the goal.
        host::Text* goalTxt = nullptr;
        host::Node* reloadBtn = nullptr;
        host::Node* levelBtn = nullptr;
        host::Node* helpBtn = nullptr;
        host::Node* movesBtn = nullptr;
        host::Image* helpImg = nullptr;
        host::Node* gameOverTransf = nullptr;
        host::Node* victoryTransf = nullptr;
        host::Node* loseTransf = nullptr;
        host::Node* drawTransf = nullptr;
        // The banners' captions, which name the level or puzzle played.
        host::Text* victoryTxt = nullptr;
        host::Text* loseTxt = nullptr;
        host::Text* drawTxt = nullptr;
        // The footer's take-back and hint buttons, and the hint level badge on the latter.
        host::Node* undoBtn = nullptr;
        host::Node* hintBtn = nullptr;
        host::Text* hintLevelTxt = nullptr;
        // Below each result plate: the undos and hints used in the game.
        host::Text* victoryCountsTxt = nullptr;
        host::Text* loseCountsTxt = nullptr;
        host::Text* drawCountsTxt = nullptr;
        // Below the result: what the player can do next. The next-level and next-puzzle
        // buttons show only after a win with a next one to play, undo only with a move to
        // take back.
        host::Node* resultActions = nullptr;
        host::Node* playAgainBtn = nullptr;
        host::Node* nextLevelBtn = nullptr;
        host::Node* nextPuzzleBtn = nullptr;
        host::Node* reviewBtn = nullptr;
        host::Node* resultUndoBtn = nullptr;
        host::Node* statisticsBtn = nullptr;
    };

    // The help button's pictures: [0] a solved puzzle, [1] an unsolved one.
    static const std::array<std::string_view, 2> helpSprs;

    // The values of this run, kept by the player's settings. Games won in a row; a defeat
    // sets it to 0.
    static int WIN_LIEN_TIEP();
    static void SetWIN_LIEN_TIEP(int count);
    // The review prompt has been started in this run.
    static bool SHOW_REVIEW_TODAY();
    static void SetSHOW_REVIEW_TODAY(bool asked);
    // The stored colour choice of the current game, read by the piece views.
    static int TEMP_COLOR();
    static void SetTEMP_COLOR(int side);
    // The player moves first in the current game.
    static bool I_AM_FIRST();
    static void SetI_AM_FIRST(bool first);

    explicit UIInroomView(Services services = {});
    ~UIInroomView() override;

    // Named "UIInroomView": the screen with its layout (InroomLayout).
    static host::Template Make(Services services = {});

    // Also hands the footer's take-back and hint parts to their controls.
    void SetParts(Parts parts);
    // Replaces what the level button opens (the screen's own settings panels by default).
    void SetInroomSettingHook(std::function<void()> hook) { inroomSettingHook_ = std::move(hook); }
    // The screen's settings panels (colour, who moves first, level; colour, puzzle), made with
    // the board; they call OnUpdateInroomSetting0 or OnUpdateInroomSetting1 with a change.
    UIInroomSetting0Controller* Setting0() const { return panels_.Levels(); }
    UIInroomSetting1Controller* Setting1() const { return panels_.Puzzles(); }

    // One int: the game (kClassic, kHide, kHard); starts it. Without an argument the screen
    // keeps the game it has.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomHide() override;
    // The back key: as the leave button.
    void OnCustomForceClose() override;

    // Builds and starts the game of TypePress().
    void Reload();

    // InroomHost.
    int MoveCount() const override { return moveCount_; }
    void SetMoveCount(int moveCount) override { moveCount_ = moveCount; }
    void SetChieuHet(bool isChieuHet, bool iWin, bool canTracking) override;
    // A drawn game: counted as played (neither won nor lost), reported with "IsDraw", shown
    // with the draw banner; it ends a run of wins.
    void SetDraw(bool canTracking) override;
    // Keeps the game after every move, so it can be continued after the program closes.
    void OnMoveApplied() override;

    // PiecePalette: the side drawn in red is the current game's colour; the colour set is the
    // player's settings'.
    int TempColor() const override { return TEMP_COLOR(); }

    void PressReload();
    void PressLeaveRoom();
    void PressHelp();
    void PressLevel();
    void PressSetting();
    // Opens the move list panel.
    void PressMoves();
    // Starts a Classic game against the bot from a checked record: its start position, then its
    // moves played at once. Asks first when the current game has moves and goes on.
    void StartFromRecord(const game::GameRecord& record);
    // Takes back the player's last move (and the bot's answer); ignored while a move slides
    // and with no move of the player to take back. After the end of a game it takes back the
    // move that ended it and play goes on; the game stays counted as it ended first.
    void PressUndo();
    // The result's choices: a new game as this one began; the next level (Classic and Hide)
    // or the next puzzle after a win; the move list, after which the result shows again; the
    // statistics of this game and level.
    void PressPlayAgain();
    void PressNextLevel();
    void PressReview();
    void PressStatistics();
    // The level the statistics of the current game are kept under: the bot's level in Classic
    // and Hide, 0 for the puzzles.
    int StatisticsLevel() const;
    // Shows the engine's move for the player at the hint level for a few seconds.
    void PressHint();
    // The next hint level: the bot's, then 1 to 8, then the bot's again.
    void PressHintLevel();
    // Continues the kept game; a kept game that cannot be replayed is dropped (logged) and a
    // new game of its kind starts. False when there was no game to continue.
    bool ResumeSaved();
    // The settings panels' choices; each applies only to its own games and restarts the game.
    void OnUpdateInroomSetting0(int colorId, int firstId, int levelId);
    void OnUpdateInroomSetting1(int colorId, int levelId);
    // Starts the store review: a success sets IS_REVIEW, a failure is only logged.
    void ShowReview();

    int TypePress() const { return typePress_; }
    bool IsChieuHet() const { return isChieuHet_; }
    // Undos and hints used in the current game.
    int UndoCount() const { return controls_.UndoCount(); }
    int HintCount() const { return controls_.HintCount(); }
    room::RoomHint* Hint() const { return hint_.Get(); }
    // The level a hint is searched at: the stored hint level, or the bot's when it follows it.
    int HintLevel() const;
    // The board; null before the screen joined its scene.
    room::ChineseChessRoomPopup* Room() const { return room_.Get(); }
    UIMoveListPanel* MoveList() const { return moveList_.Get(); }
    const Parts& GetParts() const { return parts_; }

    // The level title: the text of `key` with "$level" replaced by `number`, written with
    // "," between groups of three digits.
    static std::string LevelTitle(std::string_view key, int number);

    // The stored values, kept by the player's settings. Bot level index of Classic and Hide
    // games.
    static int LEVEL();
    static void SetLEVEL(int level);
    // Id of the current hard puzzle.
    static int LEVEL_HARD();
    static void SetLEVEL_HARD(int id);
    // The player's side: 0 Red, 1 Black.
    static int COLOR();
    static void SetCOLOR(int side);
    // Who moves first: 0 the player, 1 the bot.
    static int FIRST_CLASSIC();
    static void SetFIRST_CLASSIC(int first);
    static int FIRST_HIDE();
    static void SetFIRST_HIDE(int first);
    static int TOTAL_PLAY_COUNT();
    static void SetTOTAL_PLAY_COUNT(int count);
    static int TOTAL_PLAY_WIN();
    static void SetTOTAL_PLAY_WIN(int count);
    // Games lost since the last win.
    static int TOTAL_PLAY_LOSE();
    static void SetTOTAL_PLAY_LOSE(int count);
    // Whether the store-review flow has completed once.
    static bool IS_REVIEW();
    static void SetIS_REVIEW(bool done);
    // The hint level index, or kHintLevelOfBot.
    static int HINT_LEVEL();
    static void SetHINT_LEVEL(int level);

    // The key of a hard puzzle's solved marker: the prefix and the id in plain decimal.
    static std::string HardModeKey(int hardId);

  protected:
    void OnCustomAwake() override;
    // The title follows the chosen language while the screen is shown.
    void OnEnable() override;
    void OnDisable() override;
    // The take-back and hint buttons follow the board: usable only when they would act.
    void Update() override;

  private:
    void StartClassic();
    void StartHide();
    void StartHard();
    // Opens the level choice over a new player's first game of Classic or Hide, once each.
    void OfferFirstLevel();
    // The pieces of the current hard puzzle; none (with a debug message) when there is none.
    static std::vector<std::unique_ptr<board::Chess>> HardPieces(int hardId);
    // The number of hard puzzles, or -1 when the configuration cannot be reached.
    static int HardCount();
    void ShowLevelTitle(std::string_view key, int number);
    void ShowHelpButton(bool shown);
    void ShowHelpPicture(bool solved);
    void HideBanners();
    // The result of the ended game with the choices that apply to it.
    enum class Result { None, Win, Loss, Draw };
    void ShowResult();
    bool HasNextLevel() const;
    bool HasNextPuzzle() const;
    void Leave();
    // Runs `action` at once when no game is under way (it ended, or no move was made), else
    // after the player answers yes to `question` (a text key).
    void ConfirmIfUnderWay(std::string_view question, const std::function<void()>& action);
    void SubscribePanels();
    void Log(std::string_view content) const;
    // The end-of-game event "UIInroomView"; a draw adds "IsDraw" after the five attributes.
    void SendEndEvent(bool iWin, bool isDraw) const;
    void SaveGame() const;
    void Resume(const room::SavedGame& saved);

    Services services_;
    InroomAnalytics analytics_;
    Parts parts_;
    host::Weak<room::ChineseChessRoomPopup> room_;
    host::Weak<UIMoveListPanel> moveList_;
    // The start position of a game begun from a record or a pasted position; empty: the
    // Classic layout. A restart begins from it again.
    std::string startFen_;
    std::function<void()> inroomSettingHook_;
    InroomSettingPanels panels_;
    int typePress_ = -1;
    bool isChieuHet_ = false;
    int moveCount_ = 0;
    host::Weak<room::RoomHint> hint_;
    UndoHintControls controls_;
    // The title shown: its text key and number.
    std::string titleKey_;
    int titleNumber_ = 0;
    host::HandlerId textHandler_{};
    Result result_ = Result::None;
    // The current game has been counted in the statistics; an end after an undo is not again.
    bool counted_ = false;
    // The result is hidden while the move list reviews the ended game.
    bool reviewing_ = false;
};

}  // namespace screens
