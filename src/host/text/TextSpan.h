#pragma once

#include <string>

#include "host/text/TextStyle.h"

namespace host {

// A stretch of UTF-8 text in one style, as markup parsing yields it; it may hold line breaks.
struct TextSpan {
    std::string text;
    TextStyle style;

    bool operator==(const TextSpan&) const = default;
};

}  // namespace host
