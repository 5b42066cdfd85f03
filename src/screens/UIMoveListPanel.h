#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/MoveNotation.h"
#include "config/PlayerSettings.h"
#include "game/GameRecord.h"
#include "host/core/HandlerList.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/device/ClipboardWriter.h"
#include "host/scene/Component.h"
#include "host/scene/Template.h"
#include "host/widgets/ScrollListDataSource.h"
#include "room/ChineseChessRoomPopup.h"

namespace host {
class Image;
class Node;
class ScrollList;
class Text;
}  // namespace host

namespace screens {

// The move list of the game screen: every move of the current game in Chinese or WXF notation
// (the player's stored choice, switched in the panel), one row per full move, scrolled to the
// newest. It copies the whole record (start position and move list) to the clipboard, saves the
// game as a record file (GameRecordShelf), lists the saved games to open one, and starts a game
// from a position pasted from the clipboard. A record or position from outside is checked first
// and a bad one is named in a message box, the current game left as it was; a good one closes
// the panel and is handed to OnStartGame.
class UIMoveListPanel : public host::Component, public host::ScrollListDataSource {
  public:
    static constexpr std::string_view kName = "UIMoveListPanel";
    // The notation choice: 0 Chinese, 1 WXF.
    static constexpr std::string_view kNotationKey = PlayerSettings::kNotationKey;
    static constexpr host::Vector2 kPanelSize{640.0f, 924.0f};
    static constexpr float kCellSpacing = 4.0f;

    // Node names inside "Panel".
    static constexpr std::string_view kChineseButton = "ChineseButton";
    static constexpr std::string_view kWxfButton = "WxfButton";
    static constexpr std::string_view kScroller = "Scroller";
    static constexpr std::string_view kEmptyText = "EmptyText";
    static constexpr std::string_view kCopyButton = "CopyButton";
    static constexpr std::string_view kSaveButton = "SaveButton";
    static constexpr std::string_view kOpenButton = "OpenButton";
    static constexpr std::string_view kPasteButton = "PasteButton";
    static constexpr std::string_view kCloseButton = "CloseButton";

    // What the panel needs of the program; any part may be empty (no clipboard: copying and
    // pasting fail with a message; no data directory: nothing is saved or listed).
    struct Services {
        host::ClipboardWriter clipboard;
        std::function<std::string()> clipboardText;
        std::filesystem::path dataDirectory;
        // The time a save is named by; empty: the clock.
        std::function<std::time_t()> now;
        // Reports a press with its action name.
        std::function<void(std::string_view action)> log;
    };

    // A checked record (a saved game, or a pasted position with no moves) to play.
    host::HandlerList<const game::GameRecord&> OnStartGame;

    // The panel, built hidden: a dimmed cover of the screen holding "Panel".
    static host::Template Make();

    void SetServices(Services services) { services_ = std::move(services); }
    // The board whose record is shown. Not owned.
    void SetRoom(room::ChineseChessRoomPopup* room) { room_ = room; }

    // Opens on the current game's moves.
    void Show();
    void Hide();
    bool IsShown() const;
    // Opens the saved-games list (its own title, no notation choice, copy or save; the open
    // button reads "Back"), or goes back from it to the moves.
    void PressOpen();
    void PressNotation(board::NotationStyle style);
    void PressCopy();
    void PressSave();
    void PressPaste();
    void PressClose();

    // The stored choice, kept by the player's settings.
    static board::NotationStyle NOTATION();
    static void SetNOTATION(board::NotationStyle style);

    // The shown game's moves in the chosen notation, oldest first.
    std::vector<std::string> WrittenMoves() const;
    // The text copied: the start as standard FEN ("<board> w - - 0 1"), then one line per full
    // move ("1. 炮二平五 马８进７").
    std::string RecordText() const;
    // The saved games the list shows, newest first (file names).
    const std::vector<std::string>& SavedNames() const { return savedNames_; }
    bool ShowsSavedGames() const { return showsSaved_; }
    host::ScrollList* Scroller() const { return scroller_.Get(); }

    int NumberOfCells(host::ScrollList& list) override;
    float CellSize(host::ScrollList& list, int dataIndex) override;
    host::Node* CellNode(host::ScrollList& list, int dataIndex, int cellIndex) override;

    struct Widgets {
        host::ScrollList* list = nullptr;
        host::Text* emptyText = nullptr;
        host::Image* chineseImg = nullptr;
        host::Image* wxfImg = nullptr;
        host::Node* openCaption = nullptr;
        host::Node* movesCaption = nullptr;
        // The titles of the moves and of the saved games.
        host::Node* movesTitle = nullptr;
        host::Node* savedTitle = nullptr;
        // The controls only the moves use (notation choice, copy, save).
        std::vector<host::Node*> movesOnly;
    };
    void SetWidgets(Widgets widgets, host::Template cell);

  protected:
    void Awake() override;
    // A move played while the list is open (the bot's answer) joins it.
    void Update() override;
    void OnDestroy() override;

  private:
    // The shown rows: full moves, or saved games.
    void Refresh(bool toEnd);
    void OpenSaved(const std::string& name);
    void StartGame(const game::GameRecord& record);
    const game::GameRecord* Record() const;
    bool FirstMoveIsBlack() const;
    int FullMoveCount() const;
    static void ShowFailure(std::string_view titleKey, const std::string& detail);
    void Log(std::string_view action) const;

    Services services_;
    host::Weak<room::ChineseChessRoomPopup> room_;
    host::Weak<host::ScrollList> scroller_;
    host::Weak<host::Text> emptyText_;
    host::Weak<host::Image> chineseImg_;
    host::Weak<host::Image> wxfImg_;
    host::Weak<host::Node> openCaption_;
    host::Weak<host::Node> movesCaption_;
    host::Weak<host::Node> movesTitle_;
    host::Weak<host::Node> savedTitle_;
    std::vector<host::Weak<host::Node>> movesOnly_;
    host::Template cellItem_;
    std::vector<std::string> written_;
    std::vector<std::string> savedNames_;
    bool showsSaved_ = false;
};

}  // namespace screens
