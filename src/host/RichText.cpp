/*
 * Hands the current text and base style to RichTextParser on each call.
 */
#include "host/RichText.h"

#include "host/RichTextParser.h"

namespace host {

std::vector<TextSpan> RichText::Spans() const {
    return RichTextParser::Parse(GetText(), BaseStyle());
}

}  // namespace host
