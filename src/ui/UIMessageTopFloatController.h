#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/widgets/RichText.h"

namespace host {
class Node;
}

// Notices that scroll across the top of the screen, one at a time in the order they came,
// from beyond the right edge until they have left on the left; the two background panels
// show while any notice runs.
class UIMessageTopFloatController : public host::Component {
  public:
    static constexpr float kDefaultMoveSpeed = 110.0f;
    // How far beyond the screen's half width a notice starts and ends.
    static constexpr float kOffscreenMargin = 100.0f;

    void Show(std::string_view msg);

    host::RichText* MessageText() const { return msgTxt_.Get(); }
    void SetMessageText(host::RichText* text) { msgTxt_ = host::Weak<host::RichText>(text); }
    void SetBoards(host::Node* board, host::Node* board2);
    host::Node* Board() const { return boardTransf_.Get(); }
    host::Node* Board2() const { return boardTransf2_.Get(); }
    // Canvas units per second.
    float MoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float speed) { moveSpeed_ = speed; }

    bool IsRunningMessage() const { return isRunningMessage_; }
    std::size_t QueuedCount() const { return messageQueue_.size(); }
    // Where a notice starts (its left edge); it ends at -StartX() minus its width.
    float StartX();

  protected:
    void Start() override { StartX(); }

  private:
    void CheckMessage();
    void OnMessageDone();
    void ShowBoards(bool shown);

    host::Weak<host::RichText> msgTxt_;
    host::Weak<host::Node> boardTransf_;
    host::Weak<host::Node> boardTransf2_;
    float moveSpeed_ = kDefaultMoveSpeed;
    std::deque<std::string> messageQueue_;
    bool isRunningMessage_ = false;
    float x_ = 0.0f;
    bool hasX_ = false;
};
