#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine_server {

// Refuses a request header whose body length two readers could take differently, the ground
// of request smuggling behind a proxy: a Content-Length given more than once, or beside a
// Transfer-Encoding, or a Transfer-Encoding other than plain "chunked".
class FramingCheck {
  public:
    using Fields = std::vector<std::pair<std::string_view, std::string_view>>;

    // Empty when the framing is plain, else one line saying what is wrong.
    static std::string Problem(const Fields& fields);
};

}  // namespace engine_server
