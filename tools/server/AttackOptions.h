#pragma once

#include <string>

namespace server_tools {

// The options of engine-attack; which of them a mode reads is in its usage line.
struct AttackOptions {
    std::string mode;
    std::string host = "127.0.0.1";
    int port = 0;
    std::string cert;
    int pid = 0;             // the server, for its memory and (sigterm) the signal
    std::string level;       // Level field of the engine requests, empty for the default
    int connections = 1000;  // slow-headers: connections that drip
    int seconds = 30;        // slow-headers, sigterm: how long the run lasts
    int count = 8;           // pipeline: requests sent together
    int megabytes = 100;     // header-flood: bytes offered at most
    int lineBytes = 8192;    // header-flood: bytes of each header line
    int clients = 100;       // sigterm, queue: clients at once
    int patience = 10;       // seconds a client waits for an answer (the game's client: 10)

    // Reads argv; an empty string on success, else what was wrong.
    std::string Parse(int argc, char** argv);
};

}  // namespace server_tools
