#pragma once

namespace Config {

// Which engine server a build talks to; indexes the connection parameters.
enum class ServerMode : int {
    PreviewMode = 0,
    LiveMode = 1,
    LiveModeWebGL = 2,
};

}  // namespace Config
