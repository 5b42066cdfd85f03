/*
 * Answers the social calls locally: a callback runs before the call that received it returns, and
 * an empty one is skipped.
 */
#include "services/DesktopSocialClient.h"

#include <utility>

void DesktopSocialClient::Init(std::function<void()> onInitComplete,
                               std::function<void(bool isGameShown)> /*onHideUnity*/) {
    ++initializations_;
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void DesktopSocialClient::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                   LoginDone onDone) {
    if (onDone) onDone({false, std::string(kLoginUnavailable)});
}

void DesktopSocialClient::LogAppEvent(std::string_view logEvent, const Parameters& /*parameters*/) {
    // Only the event's name is kept; its parameters are dropped.
    appEvents_.emplace_back(logEvent);
}
