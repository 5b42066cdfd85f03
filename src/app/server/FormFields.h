#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine_server {

// The fields of an application/x-www-form-urlencoded body.
class FormFields {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Name/value pairs in body order, '+' read as a space and %XX decoded. Throws RequestError
    // for a pair without '=', a bad %-escape or a decoded byte below 0x20 or 0x7f.
    static Fields Parse(std::string_view body);
    static std::string Decode(std::string_view text);
};

}  // namespace engine_server
