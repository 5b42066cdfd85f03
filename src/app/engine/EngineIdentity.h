#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine_cli {

// The name and author the protocol handshakes give.
class EngineIdentity {
  public:
    static constexpr std::string_view NAME = "Xiangqi Engine";
    static constexpr std::string_view AUTHOR = "the Xiangqi game developers";

    // The name with the engine's version, as GUIs show it.
    static std::string NameAndVersion() {
        return std::string(NAME) + " " + std::string(ChineseChessAIAPI::VERSION);
    }
};

}  // namespace engine_cli
