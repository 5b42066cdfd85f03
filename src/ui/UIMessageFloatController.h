#pragma once

#include <string_view>

#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/widgets/RichText.h"

// A short banner: it slides up into place, stays for a moment and hides itself. A new message
// meanwhile replaces the text and starts the slide and the stay again.
class UIMessageFloatController : public host::Component {
  public:
    static constexpr host::Vector2 kStartPosition{0.0f, -350.0f};
    static constexpr float kRestY = -300.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kStaySeconds = 1.5f;

    void Show(std::string_view msg);
    void Hide();

    host::RichText* MessageText() const { return msgTxt_.Get(); }
    void SetMessageText(host::RichText* text) { msgTxt_ = host::Weak<host::RichText>(text); }
    // Game time at which the banner hides.
    double TimeOut() const { return timeOut_; }

  protected:
    void Update() override;

  private:
    host::Weak<host::RichText> msgTxt_;
    double timeOut_ = 0.0;
};
