/*
 * Prefixes each message with a fixed tag and writes it to std::cerr.
 */
#include "host/core/MessageLog.h"

#include <iostream>

namespace host {

MessageLog StderrLog() {
    return [](const std::string& message) { std::cerr << "xiangqi: " << message << '\n'; };
}

}  // namespace host
