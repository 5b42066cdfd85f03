#pragma once

namespace Common {

// The platform the game runs on.
enum class CustomPlatform : int {
    PC = 0,
    Android = 1,
    iOS = 2,
    WebGL = 3,
    Unknown = 9,
};

}  // namespace Common
