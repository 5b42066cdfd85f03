#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace Helper {

// The one way the game reads XML text. pugixml parses without recursion, but a walk of the
// tree that recurses per level would overflow the stack on a document from outside nested
// deep enough, so a document nested deeper than kMaxDepth elements is refused as it is read.
class BoundedXml {
  public:
    // Far beyond any document of the game (a language file nests three levels).
    static constexpr int kMaxDepth = 64;

    // Loads text into document with pugixml's options and encoding. False with error set to
    // the problem (malformed XML with the parser's reason and offset, or nested deeper than
    // kMaxDepth) and document emptied.
    static bool Load(pugi::xml_document& document, std::string_view text, unsigned options,
                     pugi::xml_encoding encoding, std::string& error);

    // Whether the elements below node (node not counted) nest deeper than limit; walks the
    // tree without recursion.
    static bool NestsDeeperThan(const pugi::xml_node& node, int limit);

    // The problem named in the error of a document nested too deep.
    static std::string TooDeepProblem();
};

}  // namespace Helper
