/*
 * Parses the markup afresh on each call, starting from the base style.
 */
#include "host/widgets/RichText.h"

#include "host/text/RichTextParser.h"

namespace host {

std::vector<TextSpan> RichText::Spans() const {
    return RichTextParser::Parse(GetText(), BaseStyle());
}

}  // namespace host
