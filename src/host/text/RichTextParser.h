#pragma once

#include <string_view>
#include <vector>

#include "host/text/TextSpan.h"
#include "host/text/TextStyle.h"

namespace host {

// Splits rich-text markup into styled spans. Tags, which nest:
//   <b>...</b>              bold
//   <color=VALUE>...</color> a colour (ColorParser; the value may stand in double or single
//                            quotes)
//   <size=N>...</size>      a font size in logical units (a positive number, clamped by
//                            TextStyle::ClampSize)
// Each closing tag ends the innermost open tag of its kind, so differently nested kinds
// (<b><color=red>x</b>y</color>) still work. A tag still open at the end lasts to the end.
// What does not make a valid tag is kept as plain text: unknown tags, malformed values, a
// closing tag with nothing of its kind open, and a "<" without a ">".
class RichTextParser {
  public:
    static std::vector<TextSpan> Parse(std::string_view markup, const TextStyle& base);
};

}  // namespace host
