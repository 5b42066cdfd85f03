/*
 * Shows a short banner that slides to a resting height, keeps clear of an open dialog and hides
 * when its time is up. Show sets the text, the slide and the deadline; Update then checks the
 * deadline and works out the resting height again each frame. Heights are compared in the space of
 * the banner's parent.
 */
#include "ui/UIMessageFloatController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Rect.h"
#include "host/scene/Clock.h"
#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"
#include "ui/UIManager.h"

namespace {

// Smaller shifts of the resting place are ignored, so rounding differences do not restart the
// slide every frame.
constexpr float kMoveTolerance = 0.5f;

// The bottom and top of the open dialog's panels (the top popup's shown children) in the
// space of `space`, at their resting size: the pop-in scale is left out.
std::optional<std::pair<float, float>> DialogSpan(const host::Node& space) {
    const Quorin::MiniPopup::UIManager* manager = Quorin::MiniPopup::UIManager::Instance();
    if (manager == nullptr) return std::nullopt;
    const std::vector<Quorin::MiniPopup::Core::UIPopupBase*> stack = manager->PopupStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        // Gone or inactive popups are passed over; the first active one from the top decides
        // alone, even if it has no shown children and so gives no span.
        if (*it == nullptr || !(*it)->GetNode().ActiveInHierarchy()) continue;
        const host::Node& popup = (*it)->GetNode();
        const float originY = space.WorldToLocal(popup.WorldPosition()).y;
        std::optional<std::pair<float, float>> span;
        for (std::size_t i = 0; i < popup.ChildCount(); ++i) {
            const host::Node& child = popup.Child(i);
            if (!child.ActiveSelf()) continue;
            const host::Rect rect = child.LocalRect();
            const float bottom = originY + child.LocalPosition().y + rect.y;
            const float top = bottom + rect.height;
            span = span ? std::make_pair(std::min(span->first, bottom), std::max(span->second, top))
                        : std::make_pair(bottom, top);
        }
        return span;
    }
    return std::nullopt;
}

}  // namespace

float UIMessageFloatController::BaseRestY() const {
    const host::Node* parent = GetNode().Parent();
    const host::Node* anchor = restAnchor_.Get();
    if (parent == nullptr || anchor == nullptr || !anchor->ActiveInHierarchy()) return kRestY;
    return parent->WorldToLocal(anchor->WorldPosition()).y;
}

float UIMessageFloatController::RestY() const {
    const host::Node& node = GetNode();
    const host::Node* parent = node.Parent();
    const float base = BaseRestY();
    if (parent == nullptr) return base;
    const auto dialog = DialogSpan(*parent);
    if (!dialog) return base;
    const host::Rect own = node.LocalRect();
    const auto [dialogBottom, dialogTop] = *dialog;
    // Example: a banner reaching 40 either side of its origin, at -300, clears a panel spanning
    // -200 to 200, since -260 + 16 is at most -200. For a panel from -300 to 300 it moves up to
    // 300 + 16 + 40 = 356, or down to -356 if the screen has no room above.
    if (base + own.y + own.height + kDialogGap <= dialogBottom ||
        base + own.y - kDialogGap >= dialogTop) {
        return base;
    }
    const float above = dialogTop + kDialogGap - own.y;
    const host::Rect screen = parent->LocalRect();
    if (above + own.y + own.height <= screen.y + screen.height) return above;
    return dialogBottom - kDialogGap - own.y - own.height;
}

void UIMessageFloatController::Show(std::string_view msg) {
    host::Node& node = GetNode();
    node.SetActive(true);
    if (host::RichText* text = msgTxt_.Get()) text->SetText(std::string(msg));
    const float restY = RestY();
    // Anchored between a board and buttons, it appears in place: a slide would cross them.
    SlideTo(restY, restAnchor_.Get() != nullptr ? restY : restY - kSlideDistance);
    // The stay includes the slide: shown at 10 s, the banner arrives at 11 s and hides after 11.5
    // s.
    timeOut_ = Time().Time() + kStaySeconds;
}

void UIMessageFloatController::Hide() {
    GetNode().SetActive(false);
}

void UIMessageFloatController::SlideTo(float restY, float fromY) {
    host::Node& node = GetNode();
    // The running slide is completed first, otherwise it would keep moving the node against the
    // new one. The position is set afterwards, as completing can leave the node at the old target.
    host::CompleteTweens(node);
    node.SetLocalPosition({kStartPosition.x, fromY});
    host::LocalMoveYTo(node, restY, kSlideSeconds);
    // Remembers the target, not the current height, so Update does not take a slide in progress
    // for a moved resting place.
    restY_ = restY;
}

void UIMessageFloatController::Update() {
    if (Time().Time() > timeOut_) {
        Hide();
        return;
    }
    // A dialog opened or closed meanwhile: go on sliding towards the new resting place.
    const float restY = RestY();
    // The current height is read before SlideTo completes the old slide, so the banner turns from
    // where it is without a jump. The deadline stays the same.
    if (std::abs(restY - restY_) > kMoveTolerance) SlideTo(restY, GetNode().LocalPosition().y);
}
