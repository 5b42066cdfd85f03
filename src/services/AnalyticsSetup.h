#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/net/HttpOptions.h"
#include "services/PushClient.h"
#include "services/RemoteValueSource.h"

// What AnalyticsManager is made with. Left empty, everything stays local: the defaults and
// the bundled values, events kept in an outbox in memory, no network.
struct AnalyticsSetup {
    // The bundled remote values (the offline default under any fetched ones); may be null.
    std::unique_ptr<RemoteValueSource> bundledValues;
    // The https addresses of the event upload and of the remote-configuration document;
    // empty keeps that service local.
    std::string uploadUrl;
    std::string remoteConfigUrl;
    // The outbox's SQLite file; empty keeps it in memory.
    std::string outboxFile;
    std::size_t outboxCapacity = 10'000;
    // Settings of both services' requests (tests trust their own certificate here).
    host::HttpOptions http;
    // Whether a network is reachable; empty asks host::Http::IsReachable.
    std::function<bool()> isReachable;
    // The messaging client; null makes a NoOpPushClient.
    std::unique_ptr<PushClient> push;
};
