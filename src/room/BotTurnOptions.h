#pragma once

#include <functional>
#include <string>

// How the bot's turn reaches the remote engine service: the reachability check (the device's
// by default) and a certificate file to trust besides the system's (tests).
struct BotTurnOptions {
    std::function<bool()> networkReachable;
    std::string caFile;
};
