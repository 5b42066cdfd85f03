#pragma once

#include <string>

#include "config/ConfigItem.h"

namespace Config {

// One hard puzzle: its start position (the board field of a FEN) and its solution line (four
// character moves separated by single spaces).
class ChessHardItem : public ConfigItem {
  public:
    // The base, then "FEN" and "Help" (empty when missing). Throws ConfigError when either is
    // present but not a text.
    void SetData(const nlohmann::json& gsData) override;

    const std::string& FEN() const { return fen_; }
    const std::string& Help() const { return help_; }

  private:
    std::string fen_;
    std::string help_;
};

}  // namespace Config
