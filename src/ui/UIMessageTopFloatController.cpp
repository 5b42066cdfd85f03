/*
 * Queues notices and scrolls them one by one. Show appends and calls CheckMessage, which starts
 * the front notice only when none is running; the end of its move calls OnMessageDone, which
 * starts the next or hides the boards. isRunningMessage_ is the gate between these steps.
 */
#include "ui/UIMessageTopFloatController.h"

#include <utility>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/tween/Ease.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"

void UIMessageTopFloatController::SetBoards(host::Node* board, host::Node* board2) {
    boardTransf_ = host::Weak<host::Node>(board);
    boardTransf2_ = host::Weak<host::Node>(board2);
}

float UIMessageTopFloatController::StartX() {
    // Computed once, from the width of the root canvas (the whole screen).
    if (!hasX_) {
        x_ = GetScene().Root().Size().x * 0.5f + kOffscreenMargin;
        hasX_ = true;
    }
    return x_;
}

void UIMessageTopFloatController::Show(std::string_view msg) {
    messageQueue_.emplace_back(msg);
    CheckMessage();
}

void UIMessageTopFloatController::CheckMessage() {
    host::RichText* text = msgTxt_.Get();
    // Without a text widget the notice stays queued, and a later Show tries again.
    if (isRunningMessage_ || messageQueue_.empty() || text == nullptr) return;
    std::string message = std::move(messageQueue_.front());
    messageQueue_.pop_front();
    host::Node& textNode = text->GetNode();
    host::CompleteTweens(textNode);

    ShowBoards(true);
    isRunningMessage_ = true;
    const float start = StartX();
    textNode.SetLocalPosition({start, textNode.LocalPosition().y});
    // The width is that of this notice's own first line, so a long one leaves the screen whole.
    text->SetText(std::move(message));
    const float width = text->FirstLineWidth();
    // A zero or negative speed would give an endless or negative duration.
    const float speed = moveSpeed_ > 0.0f ? moveSpeed_ : kDefaultMoveSpeed;
    // Example: on a canvas 1920 wide, start is 1060; a notice 500 wide travels 1060 + 500 + 1060 =
    // 2620 units, about 23.8 seconds at 110.
    const float seconds = (width + 2.0f * start) / speed;
    host::Tween move = host::LocalMoveXTo(textNode, -start - width, seconds)
                           .SetEase(host::Ease::Flash)
                           .OnComplete([this] { OnMessageDone(); });
    // An inactive move can't be relied on to report its end, and the flag would then block the
    // queue.
    if (!move.IsActive()) OnMessageDone();
}

void UIMessageTopFloatController::OnMessageDone() {
    // Cleared before CheckMessage, which would otherwise return at once.
    isRunningMessage_ = false;
    if (!messageQueue_.empty()) {
        CheckMessage();
    } else {
        ShowBoards(false);
    }
}

void UIMessageTopFloatController::ShowBoards(bool shown) {
    if (host::Node* board = boardTransf_.Get()) board->SetActive(shown);
    if (host::Node* board = boardTransf2_.Get()) board->SetActive(shown);
}
