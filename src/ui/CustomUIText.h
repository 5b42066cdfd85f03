#pragma once

#include <string>

#include "host/core/Weak.h"
#include "host/widgets/Text.h"

namespace Quorin::MiniUI {

// A plain text that mirrors every text it is given onto a second text (its follower) first.
// Reading gives its own text. Followers that lead back to this text are not looped through.
class CustomUIText : public host::Text {
  public:
    host::Text* FollowUIText() const { return followUIText_.Get(); }
    void SetFollowUIText(host::Text* follower) { followUIText_ = host::Weak<host::Text>(follower); }

    void SetText(std::string text) override;

  private:
    host::Weak<host::Text> followUIText_;
    bool mirroring_ = false;
};

}  // namespace Quorin::MiniUI
