/*
 * Parses JSON text under a nesting limit and reports failure through an error string instead of an
 * exception. The text is scanned for depth before the parser sees it, so an overly nested input is
 * refused without building a document. A separate check measures documents that already exist,
 * counting depth the same way: the outermost array or object is level 1.
 */
#include "helper/BoundedJson.h"

#include <utility>
#include <vector>

namespace Helper {

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the reason.
std::string ParserReason(const nlohmann::json::exception& failure) {
    const std::string_view what = failure.what();
    const size_t end = what.starts_with("[") ? what.find("] ") : std::string_view::npos;
    return std::string(end == std::string_view::npos ? what : what.substr(end + 2));
}

// On failure the result is empty and the error starts with the given name; on success the error is
// cleared.
template <class Json>
std::optional<Json> ParseBounded(std::string_view text, std::string_view name, std::string& error) {
    if (BoundedJson::TextNestsDeeperThan(text, BoundedJson::kMaxDepth)) {
        error = std::string(name) + ": " + BoundedJson::TooDeepProblem();
        return std::nullopt;
    }
    try {
        std::optional<Json> document(Json::parse(text));
        error.clear();
        return document;
    } catch (const nlohmann::json::exception& failure) {
        error = std::string(name) + ": not valid JSON: " + ParserReason(failure);
        return std::nullopt;
    }
}

}  // namespace

std::optional<nlohmann::json> BoundedJson::Parse(std::string_view text, std::string_view name,
                                                 std::string& error) {
    return ParseBounded<nlohmann::json>(text, name, error);
}

// Keeps object keys in the order of the text, where Parse sorts them.
std::optional<nlohmann::ordered_json> BoundedJson::ParseOrdered(std::string_view text,
                                                                std::string_view name,
                                                                std::string& error) {
    return ParseBounded<nlohmann::ordered_json>(text, name, error);
}

// Brackets are counted without matching their kinds, which is left to the parser. With limit 2,
// "[[],[]]" passes and "[[[" is refused at its third bracket.
bool BoundedJson::TextNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character, a quote included, stays in the string
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Uses its own stack instead of recursion, so a very deep document cannot exhaust the call stack.
bool BoundedJson::DocumentNestsDeeperThan(const nlohmann::json& document, int limit) {
    // Each entry is a container and its own depth (the document itself is at depth 1).
    std::vector<std::pair<const nlohmann::json*, int>> open;
    if (document.is_structured()) open.emplace_back(&document, 1);
    while (!open.empty()) {
        // Copied out before the pop, which destroys the entry.
        const auto [container, depth] = open.back();
        open.pop_back();
        if (depth > limit) return true;
        for (const nlohmann::json& child : *container) {
            if (child.is_structured()) open.emplace_back(&child, depth + 1);
        }
    }
    return false;
}

// Names kMaxDepth, so it fits checks made with that limit.
std::string BoundedJson::TooDeepProblem() {
    return "nested deeper than " + std::to_string(kMaxDepth) + " levels of arrays and objects";
}

}  // namespace Helper
