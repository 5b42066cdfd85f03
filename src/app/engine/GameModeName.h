#pragma once

#include <string_view>

#include "engine/ChineseChessAIAPI.h"

namespace engine_cli {

// The names of the engine's game modes as commands and options write them.
class GameModeName {
  public:
    static constexpr int CLASSIC = ChineseChessAIAPI::MODE_CLASSIC;
    static constexpr int HIDE = ChineseChessAIAPI::MODE_HIDE;

    // The mode named "classic" or "hide" (any letter case); throws UsageError otherwise.
    static int parse(std::string_view name);
    // "classic" or "hide".
    static std::string_view of(int mode);
};

}  // namespace engine_cli
