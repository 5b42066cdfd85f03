#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Helper {

// The one way the game reads JSON text. nlohmann's parser builds a document without recursion,
// but copying, comparing and writing one recurse once per level of nesting, so a document from
// outside nested deeper than kMaxDepth arrays and objects is refused before the parser sees
// it: a cheap scan of the brackets (strings skipped) measures the nesting first.
class BoundedJson {
  public:
    // Far beyond any document of the game (the deepest nests four levels).
    static constexpr int kMaxDepth = 64;

    // The document in text, or nothing with error set to "<name>: <the problem>": nested
    // deeper than kMaxDepth, or not valid JSON (with the parser's reason).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view name,
                                               std::string& error);
    // The same, keeping the members of objects in the order of the text.
    static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text,
                                                              std::string_view name,
                                                              std::string& error);

    // Whether the arrays and objects of text (outside its strings) nest deeper than limit.
    static bool TextNestsDeeperThan(std::string_view text, int limit);
    // Whether a document's arrays and objects nest deeper than limit; walks it without
    // recursion.
    static bool DocumentNestsDeeperThan(const nlohmann::json& document, int limit);

    // The problem named in the errors of a document nested too deep.
    static std::string TooDeepProblem();
};

}  // namespace Helper
