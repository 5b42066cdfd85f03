#pragma once

namespace host {

// Character properties that text layout needs: which code points are drawn full width, and
// where lines may break. Lines break at spaces (handled by the layout) and between wide (CJK)
// characters, since Chinese and Japanese texts have no spaces; closing punctuation does not
// start a line and opening punctuation does not end one.
class CharacterClass {
  public:
    // CJK ideographs, kana, Hangul, CJK symbols and punctuation, full-width forms.
    static bool IsWide(char32_t c);
    // Closing punctuation and small kana that must not begin a line.
    static bool NoBreakBefore(char32_t c);
    // Opening brackets that must not end a line.
    static bool NoBreakAfter(char32_t c);
    // Whether a line may break between `before` and `after` (neither a space).
    static bool BreakAllowedBetween(char32_t before, char32_t after);
};

}  // namespace host
