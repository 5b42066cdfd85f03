#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One request as the worker thread runs it: a GET, or a POST of formBody when it is set (an
// encoded form unless the headers name another Content-Type).
struct HttpRequest {
    uint64_t id = 0;
    std::string url;
    std::optional<std::string> formBody;
    // Extra header lines ("Name: value").
    std::vector<std::string> headers;
};

}  // namespace host
