#pragma once

#include <string_view>

#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/widgets/RichText.h"

// A short banner: it slides up into place, stays for a moment and hides itself. A new message
// meanwhile replaces the text and starts the slide and the stay again.
//
// It rests at kRestY below the screen's centre, where a dialog's buttons may lie: while a
// dialog (the top popup of the UIManager) is open and its panel would meet the banner there,
// the banner rests kDialogGap above the panel instead, or below it when there is no room
// above. A dialog that opens while the banner shows moves it there too.
class UIMessageFloatController : public host::Component {
  public:
    static constexpr float kRestY = -300.0f;
    static constexpr float kSlideDistance = 50.0f;
    static constexpr host::Vector2 kStartPosition{0.0f, kRestY - kSlideDistance};
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kStaySeconds = 1.5f;
    static constexpr float kDialogGap = 16.0f;

    void Show(std::string_view msg);
    void Hide();

    host::RichText* MessageText() const { return msgTxt_.Get(); }
    void SetMessageText(host::RichText* text) { msgTxt_ = host::Weak<host::RichText>(text); }
    // Game time at which the banner hides.
    double TimeOut() const { return timeOut_; }
    // Where the banner rests now: kRestY (or at the anchor's height while it has one), or clear
    // of the open dialog.
    float RestY() const;
    // A screen whose middle holds what the banner must not cover (a board) names the height
    // where it rests instead: the anchor node's; null goes back to kRestY.
    void SetRestAnchor(const host::Node* anchor) { restAnchor_ = anchor; }

  protected:
    void Update() override;

  private:
    void SlideTo(float restY, float fromY);

    // The height of the resting place when there is no dialog in the way.
    float BaseRestY() const;

    host::Weak<host::RichText> msgTxt_;
    host::Weak<const host::Node> restAnchor_;
    double timeOut_ = 0.0;
    float restY_ = kRestY;
};
