#pragma once

#include <vector>

#include "host/text/TextSpan.h"
#include "host/widgets/Text.h"

namespace host {

// A text whose string carries markup (RichTextParser): <b>, <color=...>, <size=N> and their
// closing tags; malformed tags show as plain text. Laid out and drawn as Text.
class RichText : public Text {
  protected:
    std::vector<TextSpan> Spans() const override;
};

}  // namespace host
