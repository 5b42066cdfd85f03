#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// One request as the worker thread runs it: a GET, or a POST of an encoded form when formBody
// is set.
struct HttpRequest {
    uint64_t id = 0;
    std::string url;
    std::optional<std::string> formBody;
};

}  // namespace host
