#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Config {

// The remote-configuration values as the game configuration reads them (the hard puzzles are
// rebuilt from them). The hosted analytics service provides them; the configuration sits below
// it and knows it only through this interface.
class RemoteValues {
  public:
    virtual ~RemoteValues() = default;

    // Every current key starting with the prefix, in the service's order.
    virtual std::vector<std::string> KeysByPrefix(std::string_view prefix) const = 0;
    // The current value of a key as text; empty when the key is unknown.
    virtual std::string ValueOf(std::string_view key) const = 0;
};

}  // namespace Config
