#pragma once

#include "services/PushClient.h"

// The desktop has no push service: registration is accepted and nothing ever arrives.
class NoOpPushClient final : public PushClient {
  public:
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { enabled_ = enabled; }
    bool TokenRegistrationOnInitEnabled() const { return enabled_; }

  private:
    bool enabled_ = false;
};
