#pragma once

#include <string>

#include "config/ServerMode.h"

namespace Config {

// How to reach the remote engine service in one server mode.
struct GameConnectionParameter {
    ::Config::ServerMode serverMode = ::Config::ServerMode::PreviewMode;
    std::string serverAddress;
    // Negative when the address carries no port.
    int serverPort = -1;
    int reconnectDelay = 0;
    float pingInterval = 0.0f;
    float pingTimeout = 0.0f;

    // "https://" + address, then ":" + port when the port is 0 or more.
    std::string HTTPS_URL() const;

    const std::string& ServerAddress() const { return serverAddress; }
    int ReconnectDelay() const { return reconnectDelay; }
    float PingInterval() const { return pingInterval; }
    float PingTimeout() const { return pingTimeout; }
};

}  // namespace Config
