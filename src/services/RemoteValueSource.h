#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the remote-configuration values come from: the bundled file now, a fetched document
// later. Values are read as text; integers are given in decimal.
class RemoteValueSource {
  public:
    virtual ~RemoteValueSource() = default;

    // Every key the source holds, in the source's own order.
    virtual std::vector<std::string> Keys() const = 0;
    // The value of a key, or none when the source does not hold it.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;
};
