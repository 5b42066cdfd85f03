#pragma once

#include <string>

#include "host/core/HandlerList.h"

// The messaging service as AnalyticsManager sees it: automatic token registration and two
// notifications, a new registration token and an incoming message (with its sender).
class PushClient {
  public:
    virtual ~PushClient() = default;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

    host::HandlerList<const std::string&> TokenReceived;
    host::HandlerList<const std::string& /*sender*/, const std::string& /*message*/>
        MessageReceived;
};
