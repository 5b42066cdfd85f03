#pragma once

#include <string>
#include <vector>

#include "app/server/ServerConfig.h"

namespace engine_server {

// The command line: --host, --port, --cert, --key, --config, --workers, --queue, --help.
class ServerOptions {
  public:
    // What the command line asks for.
    enum class Action { Serve, Help };

    // Fills config from the arguments (without the program name): the configuration file
    // first, then the options given beside it. Throws ConfigError naming the option.
    static Action Parse(const std::vector<std::string>& arguments, ServerConfig& config);
    static std::string Usage();
};

}  // namespace engine_server
