#pragma once

#include <functional>

#include "host/net/HttpOptions.h"
#include "room/RemoteEngineClient.h"

namespace room {

// How the bot's turn reaches the remote engine service: the reachability check (empty: the
// device's) and the client's settings (its time limits; a certificate file to trust besides
// the system's, for tests).
struct BotTurnOptions {
    std::function<bool()> networkReachable;
    host::HttpOptions http = RemoteEngineClient::DefaultOptions({});
};

}  // namespace room
