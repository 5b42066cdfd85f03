#pragma once

#include <string>

#include "host/core/Weak.h"
#include "host/widgets/RichText.h"

namespace Quorin::MiniUI {

// A rich text that mirrors every text it is given onto a second rich text (its follower)
// first. Reading gives its own text. Followers that lead back to this text are not looped
// through.
class RichCustomUIText : public host::RichText {
  public:
    host::RichText* FollowUIText() const { return followUIText_.Get(); }
    void SetFollowUIText(host::RichText* follower) {
        followUIText_ = host::Weak<host::RichText>(follower);
    }

    void SetText(std::string text) override;

  private:
    host::Weak<host::RichText> followUIText_;
    bool mirroring_ = false;
};

}  // namespace Quorin::MiniUI
