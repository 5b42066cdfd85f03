/*
 * Answers a test's questions about the running game as JSON text, without changing the scene.
 * StateJson gathers the visible screens and the state of the game screen, and RectJson turns a
 * target string into a node and that node's rectangle into window coordinates. Both reach the game
 * screen through UIManager at the time of the call and keep no pointer to it, so they also work
 * while no game is open.
 */
#include "app/game/PageProbe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/game/BoardTargets.h"
#include "board/SquareName.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "room/ChineseChessRoomPopup.h"
#include "screens/UIInroomView.h"
#include "ui/UIManager.h"
#include "ui/UIViewConstanceId.h"

namespace app::game {
namespace {

using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIViewConstanceId;

const screens::UIInroomView* InroomView() {
    return UIManager::GetView<screens::UIInroomView>(UIViewConstanceId::UIInroomView);
}

const room::ChineseChessRoomPopup* Room() {
    const screens::UIInroomView* view = InroomView();
    return view != nullptr ? view->Room() : nullptr;
}

// The first active node of that name, depth-first from `node`.
const host::Node* Named(const host::Node& node, std::string_view name) {
    // An inactive node ends the search of its whole branch, so a hidden screen cannot supply a
    // match that hides a visible node of the same name.
    if (!node.ActiveInHierarchy()) return nullptr;
    if (node.Name() == name) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (const host::Node* found = Named(node.Child(i), name)) return found;
    }
    return nullptr;
}

// Splits at the first colon: "piece:h2" gives the kind "piece" and the square "h2", and later
// colons stay part of the rest. Null stands for a missing colon, an unknown kind, a bad square or
// no open game.
const host::Node* Target(const host::Scene& scene, std::string_view target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos) return nullptr;
    const std::string_view kind = target.substr(0, colon);
    const std::string_view rest = target.substr(colon + 1);
    // Both node kinds are answered before the room is looked up, so they work on screens other
    // than the game's.
    if (kind == "node") return scene.Find(rest);
    if (kind == "find") return Named(scene.Root(), rest);
    const room::ChineseChessRoomPopup* room = Room();
    const std::optional<board::CustomVector2> square = board::SquareName::Parse(rest);
    if (room == nullptr || !square) return nullptr;
    if (kind == "piece") return BoardTargets::PieceOn(*room, *square);
    if (kind == "marker") return BoardTargets::MarkerOn(*room, *square);
    return nullptr;
}

}  // namespace

std::string PageProbe::StateJson() const {
    nlohmann::json state;
    // Set up front so that the key holds an empty array, not null, when no screen is active.
    state["shown"] = nlohmann::json::array();
    if (const host::Node* screens = scene_.Find("Screens")) {
        for (std::size_t i = 0; i < screens->ChildCount(); ++i) {
            const host::Node& child = screens->Child(i);
            if (child.ActiveInHierarchy()) state["shown"].push_back(child.Name());
        }
    }
    const screens::UIInroomView* view = InroomView();
    const room::ChineseChessRoomPopup* room = view != nullptr ? view->Room() : nullptr;
    state["fen"] = room != nullptr ? room->BoardFen() : "";
    state["botThinking"] = room != nullptr && room->IsBotTurnRunning();
    state["moving"] = room != nullptr && room->IsMoving();
    state["moves"] = view != nullptr ? view->MoveCount() : 0;
    const host::Screen& screen = scene_.GetScreen();
    state["window"] = {screen.WindowWidth(), screen.WindowHeight()};
    return state.dump();
}

std::string PageProbe::RectJson(std::string_view target) const {
    const host::Node* node = Target(scene_, target);
    // A "node:" path is looked up without a check of visibility, so hidden nodes are turned away
    // here.
    if (node == nullptr || !node->ActiveInHierarchy()) return "null";
    const host::Rect rect = node->WorldRect();
    const host::Screen& screen = scene_.GetScreen();
    const host::Vector2 a = screen.LogicalToWindow({rect.x, rect.y});
    const host::Vector2 b = screen.LogicalToWindow({rect.x + rect.width, rect.y + rect.height});
    // The two corners may swap order on an axis when mapped to the window. Corners at y 500 and
    // 420 give y 420 and height 80, so the result has its smallest coordinates first and no
    // negative size.
    const nlohmann::json json = {{"x", std::min(a.x, b.x)},
                                 {"y", std::min(a.y, b.y)},
                                 {"width", std::abs(b.x - a.x)},
                                 {"height", std::abs(b.y - a.y)}};
    return json.dump();
}

}  // namespace app::game
