#include "AttackOptions.h"

#include <charconv>
#include <map>

namespace server_tools {

namespace {

bool Number(const std::string& text, int min, int max, int& into) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return false;
    into = value;
    return true;
}

}  // namespace

std::string AttackOptions::Parse(int argc, char** argv) {
    if (argc < 2) return "a mode is required";
    mode = argv[1];
    struct Range {
        int* into;
        int min;
        int max;
    };
    const std::map<std::string, Range> numbers = {
        {"--port", {&port, 1, 65535}},
        {"--pid", {&pid, 1, 1 << 30}},
        {"--connections", {&connections, 1, 5000}},
        {"--seconds", {&seconds, 1, 300}},
        {"--count", {&count, 1, 100}},
        {"--megabytes", {&megabytes, 1, 1000}},
        {"--line-bytes", {&lineBytes, 8, 65536}},
        {"--clients", {&clients, 1, 2000}},
        {"--patience", {&patience, 1, 120}},
    };
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc) return name + " needs a value";
        const std::string value = argv[i + 1];
        if (const auto number = numbers.find(name); number != numbers.end()) {
            const Range& range = number->second;
            if (!Number(value, range.min, range.max, *range.into))
                return name + " must be a number from " + std::to_string(range.min) + " to " +
                       std::to_string(range.max);
        } else if (name == "--host") {
            host = value;
        } else if (name == "--cert") {
            cert = value;
        } else if (name == "--level") {
            level = value;
        } else {
            return "unknown option " + name;
        }
    }
    if (port == 0 || cert.empty()) return "--port and --cert are required";
    return {};
}

}  // namespace server_tools
