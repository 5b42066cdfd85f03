#pragma once

#include <string>
#include <string_view>

namespace xqtest {

// The nesting every reader refuses to go beyond, and a depth far past it (deep enough to
// overflow the stack of any walk that recurses once per level).
inline constexpr int kNestingLimit = 64;
inline constexpr int kFarTooDeep = 200000;

// inner inside depth arrays: NestedArrays(2, "0") is "[[0]]".
inline std::string NestedArrays(int depth, std::string_view inner = "0") {
    std::string text;
    text.reserve(2 * static_cast<std::size_t>(depth) + inner.size());
    text.append(static_cast<std::size_t>(depth), '[');
    text += inner;
    text.append(static_cast<std::size_t>(depth), ']');
    return text;
}

// A JSON object text with one more member, "key": value, before its closing brace.
inline std::string WithMember(std::string_view object, std::string_view key,
                              std::string_view value) {
    std::string text(object);
    const std::size_t close = text.rfind('}');
    const bool empty = text.find_first_not_of(" \t\r\n", text.find('{') + 1) == close;
    text.insert(close, std::string(empty ? "" : ",") + "\"" + std::string(key) +
                           "\":" + std::string(value));
    return text;
}

// inner inside depth XML elements <b>...</b>.
inline std::string NestedElements(int depth, std::string_view inner = "x") {
    std::string text;
    text.reserve(7 * static_cast<std::size_t>(depth) + inner.size());
    for (int i = 0; i < depth; ++i)
        text += "<b>";
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += "</b>";
    return text;
}

}  // namespace xqtest
