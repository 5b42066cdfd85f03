#pragma once

#include "config/UserUnit.h"
#include "host/scene/Component.h"

namespace Common {

// Holds the player's record for the process; the bootstrap object references it.
class DataCenter : public host::Component {
  public:
    Common::ApplicationUser& ApplicationUser() { return applicationUser_; }
    const Common::ApplicationUser& ApplicationUser() const { return applicationUser_; }

  private:
    Common::ApplicationUser applicationUser_;
};

}  // namespace Common
