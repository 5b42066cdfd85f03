#pragma once

#include <vector>

#include "host/text/TextBlock.h"
#include "host/text/TextLayoutSettings.h"
#include "host/text/TextMeasurer.h"
#include "host/text/TextSpan.h"

namespace host {

// Lays styled text out in lines (TextBlock), as Text and RichText draw it.
//
// - "\n" ends a line ("\r" is dropped, a tab counts as a space, other control characters are
//   dropped); malformed UTF-8 shows U+FFFD.
// - With wrapping, a line breaks before a word that would pass the width: at spaces, and
//   between wide (CJK) characters (CharacterClass). The spaces where a line wrapped are not
//   drawn; a word wider than the whole width is broken between characters (at least one
//   character per line, so a zero width gives a column of characters).
// - Spaces at the end of a line are not drawn and not counted in its width.
// - A line is as high as the tallest style on it (an empty line takes the style of its line
//   break); lines follow each other at their height times the line spacing.
// - The block is aligned in the rectangle as the alignment says; with Truncate only the first
//   lines that fit entirely in the rectangle's height are kept.
// - With best fit (TextLayoutSettings::minFontScale) the font sizes shrink until the text fits
//   the rectangle, down to the floor; TextBlock::scale tells by how much.
// - Font sizes are clamped (TextStyle::ClampSize) and a negative line spacing counts as 0.
class TextLayout {
  public:
    static TextBlock Build(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                           const TextMeasurer& measurer);
};

}  // namespace host
