/*
 * Finds a move for the player with an engine search and marks its two squares with rings for a
 * limited time. SetRoom makes the hidden rings, Ask starts the search and shows the loading
 * overlay, and Update polls for the answer, which Show turns into ring positions. The number of
 * moves in the record at the time of asking ties a hint to its position: when it differs, Update
 * cancels the search or hides the rings.
 */
#include "room/RoomHint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "base/xDebug.h"
#include "board/SquareName.h"
#include "engine/EngineCode.h"
#include "host/scene/Clock.h"
#include "host/scene/Scene.h"
#include "host/widgets/Image.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/UIChooseChessController.h"

namespace room {

using Quorin::xDebug;

namespace {

// A green tint, so a hint never reads as the selection or the last move.
constexpr host::Color kRingColor{0.35f, 1.0f, 0.45f, 0.95f};
constexpr host::Vector2 kRingSize{96.0f, 96.0f};

}  // namespace

void RoomHint::SetRoom(ChineseChessRoomPopup* room) {
    room_ = room;
    // The rings are made once; a later call only changes the room while they still exist.
    if (room_ == nullptr || source_.Get() != nullptr) return;
    const UIChooseChessController* highlight = room_->Scene().uiChooseChessController.Get();
    // The rings go under the same parent as the room's own selection marker, so they share its
    // layer.
    host::Node* layer = highlight != nullptr ? highlight->GetNode().Parent() : nullptr;
    if (layer == nullptr) {
        xDebug::LogError("the room has no marker layer: hints are not shown");
        return;
    }
    source_ = MakeRing(*layer, "HintSource", kRingSize);
    target_ = MakeRing(*layer, "HintTarget", kRingSize);
}

host::Node* RoomHint::MakeRing(host::Node& parent, const char* name, host::Vector2 size) {
    host::Node& node = parent.CreateChild(name);
    node.SetSize(size);
    auto& image = node.AddComponent<host::Image>();
    image.SetSprite(std::string(art::ArtNames::kSelection));
    image.SetPreserveAspect(true);
    image.SetColor(kRingColor);
    // The rings lie over board squares and must not catch the taps meant for them.
    image.SetRaycastTarget(false);
    node.SetActive(false);
    return &node;
}

// False means no search was started and nothing on screen changed.
bool RoomHint::Ask(int level) {
    if (room_ == nullptr || searching_ || room_->IsMoving() || room_->IsGameOver() ||
        room_->IsBotTurnRunning())
        return false;
    // With a bot in the game, only its opponent's turn gets a hint; with none, either side may
    // ask.
    const auto bot = room_->BotTeam();
    if (bot && *bot == room_->CurrentTeam()) return false;
    HideRings();
    // A level below 0 becomes 0 and one of LEVEL_COUNT or more becomes the last level.
    const int clamped = std::clamp(level, 0, EngineCode::LEVEL_COUNT - 1);
    // The hint leaves out every move the repetition rules forbid here.
    search_.Start(GetScene().Tasks(), room_->BoardFen(), static_cast<int>(room_->Mode()), clamped,
                  room_->ForbiddenMoves());
    searching_ = true;
    movesAtAsk_ = room_->Record().Size();
    if (auto* overlay = room_->Scene().uiLoadingController.Get()) overlay->Show();
    return true;
}

// May be called at any time. The overlay is hidden only when a search was running, so a call with
// none leaves an overlay shown by others alone.
void RoomHint::Cancel() {
    if (searching_) {
        search_.Abandon();
        searching_ = false;
        if (room_ != nullptr)
            if (auto* overlay = room_->Scene().uiLoadingController.Get()) overlay->Hide();
    }
    HideRings();
}

// The source ring answers for both, since Show and HideRings switch the two together.
bool RoomHint::IsShown() const {
    const host::Node* ring = source_.Get();
    return ring != nullptr && ring->ActiveSelf();
}

void RoomHint::Update() {
    if (room_ == nullptr) return;
    // The game moved on (a move, an undo, a new game): the hint no longer stands.
    if ((searching_ || IsShown()) && room_->Record().Size() != movesAtAsk_) {
        Cancel();
        return;
    }
    if (searching_ && search_.Poll()) {
        // Cleared before the answer is looked at, so a failed search, no move or a forbidden one
        // still lets the player ask again.
        searching_ = false;
        if (auto* overlay = room_->Scene().uiLoadingController.Get()) overlay->Hide();
        if (!search_.Error().empty()) {
            xDebug::LogError("the hint's search failed: " + search_.Error());
        } else if (search_.Move() != board::SquareName::NoMove) {
            const std::vector<std::string> forbidden = room_->ForbiddenMoves();
            if (std::find(forbidden.begin(), forbidden.end(), search_.Move()) != forbidden.end()) {
                // Another forbidden repetition: no hint rather than one the room refuses.
                xDebug::Log("the hint's move " + search_.Move() +
                            " repeats a forbidden position: no hint is shown");
            } else {
                Show(search_.Move());
            }
        }
    }
    // A hint shown in this same call stays, because Show has just set its end time ahead of the
    // clock.
    if (IsShown() && Time().Time() >= shownUntil_) HideRings();
}

void RoomHint::Show(const std::string& move) {
    const auto squares = board::SquareName::ParseMove(move);
    if (!squares) {
        xDebug::LogError("the hint's search answered \"" + move + "\", which is not a move");
        return;
    }
    move_ = move;
    const auto& positions = room_->GetBoardPos();
    for (auto [ring, square] :
         {std::pair{source_.Get(), squares->first}, std::pair{target_.Get(), squares->second}}) {
        if (ring == nullptr) continue;
        // The table is indexed by row first, then column.
        ring->SetLocalPosition(positions[square.Y][square.X]);
        ring->SetActive(true);
        ring->SetAsLastSibling();
    }
    shownUntil_ = Time().Time() + kShowSeconds;
}

void RoomHint::HideRings() {
    for (host::Node* ring : {source_.Get(), target_.Get()})
        if (ring != nullptr) ring->SetActive(false);
}

// Without this a running search would leave the loading overlay up, with no Update to take it
// down.
void RoomHint::OnDisable() {
    Cancel();
}

}  // namespace room
