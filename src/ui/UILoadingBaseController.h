#pragma once

#include <string_view>

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

// A loading overlay: its own node is the overlay, with a panel, an icon that turns one degree
// clockwise every frame while it is shown, and a message line drawn by the variants.
class UILoadingBaseController : public host::Component {
  public:
    static constexpr std::string_view EMPTY_STRING = "";
    // Degrees the icon turns per frame, clockwise on screen.
    static constexpr float kIconDegreesPerFrame = 1.0f;

    // Sets the message (an empty one hides the line), then shows the overlay.
    void Show(std::string_view msg = EMPTY_STRING);
    void Hide();

    host::Node* Board() const { return board_.Get(); }
    void SetBoard(host::Node* board) { board_ = host::Weak<host::Node>(board); }
    host::Node* LoadingIcon() const { return loadingIconImg_.Get(); }
    void SetLoadingIcon(host::Node* icon) { loadingIconImg_ = host::Weak<host::Node>(icon); }

  protected:
    virtual void ShowMsg(std::string_view msg) { (void)msg; }
    void Update() override;

  private:
    host::Weak<host::Node> board_;
    host::Weak<host::Node> loadingIconImg_;
};

}  // namespace Quorin::MiniPopup
