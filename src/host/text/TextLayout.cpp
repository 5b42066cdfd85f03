/*
 * Turns styled spans into positioned lines of runs, with y growing upwards. Lay makes one pass at
 * a given font scale: the spans become one glyph buffer, the glyphs become tokens, LineBreaker
 * groups these into glyph ranges, and each range becomes a measured line that is stacked and then
 * moved into the rectangle. Glyph indices tie the steps together, so the buffer must not change
 * once it is tokenized. Build repeats that pass to find a scale that fits, then runs it with the
 * caller's own settings.
 */
#include "host/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "host/text/CharacterClass.h"
#include "host/text/Utf8.h"

namespace host {

namespace {

// Slack for rounding in summed widths and heights, so that text which exactly fills the rectangle
// is neither wrapped nor cut.
constexpr float kFitTolerance = 0.001f;

// One code point of the text: its bytes in GlyphText::bytes and the index of its style.
struct Glyph {
    std::size_t begin;
    std::size_t length;
    char32_t code;
    std::size_t style;
};

// The text as one buffer of valid UTF-8 cut into glyphs, with the distinct styles.
struct GlyphText {
    std::string bytes;
    std::vector<Glyph> glyphs;
    std::vector<TextStyle> styles;

    // The bytes of glyphs [first, last).
    std::string_view Bytes(std::size_t first, std::size_t last) const {
        // With last at 0, last - 1 would wrap around. Other ranges are one slice, since Flatten
        // appends glyphs back to back.
        if (first >= last) return {};
        const std::size_t begin = glyphs[first].begin;
        const std::size_t end = glyphs[last - 1].begin + glyphs[last - 1].length;
        return std::string_view(bytes).substr(begin, end - begin);
    }
    const TextStyle& StyleOf(std::size_t glyph) const { return styles[glyphs[glyph].style]; }
};

// Clamps before scaling so that the factor acts on the size shown at scale 1, and again afterwards
// because scaling may leave the allowed range.
TextStyle Sanitized(TextStyle style, float scale = 1.0f) {
    style.size = TextStyle::ClampSize(TextStyle::ClampSize(style.size) * scale);
    return style;
}

// Equal styles share one index, so later steps compare indices instead of whole styles, and
// neighbouring spans of the same style can end up in one run.
std::size_t StyleIndex(GlyphText& text, const TextStyle& style) {
    const auto it = std::find(text.styles.begin(), text.styles.end(), style);
    if (it != text.styles.end()) return static_cast<std::size_t>(it - text.styles.begin());
    text.styles.push_back(style);
    return text.styles.size() - 1;
}

// Drops control characters other than line feed and tab; a carriage return goes too, so "\r\n"
// counts as a single line break.
bool IsDropped(char32_t code) {
    return (code < 0x20 && code != U'\n' && code != U'\t') || code == 0x7F;
}

GlyphText Flatten(const std::vector<TextSpan>& spans, float scale) {
    GlyphText text;
    for (const TextSpan& span : spans) {
        if (span.text.empty()) continue;
        const std::size_t style = StyleIndex(text, Sanitized(span.style, scale));
        for (std::size_t offset = 0; offset < span.text.size();) {
            char32_t code = Utf8::Next(span.text, offset);
            if (IsDropped(code)) continue;
            if (code == U'\t') code = U' ';
            const std::size_t begin = text.bytes.size();
            Utf8::Append(text.bytes, code);
            text.glyphs.push_back({begin, text.bytes.size() - begin, code, style});
        }
    }
    return text;
}

enum class TokenKind { Word, Space, Break };

// Glyphs [first, last): a word (no break inside), one space, or one line break.
struct Token {
    TokenKind kind;
    std::size_t first;
    std::size_t last;
};

// Puts every glyph into exactly one token, in order. Style changes do not split a word, but a
// permitted break between wide characters does: "ab 中文。" gives "ab", a space, "中" and "文。", the
// full stop staying with the character before it.
std::vector<Token> Tokenize(const GlyphText& text) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
        const char32_t code = text.glyphs[i].code;
        if (code == U'\n') {
            tokens.push_back({TokenKind::Break, i, i + 1});
        } else if (code == U' ') {
            tokens.push_back({TokenKind::Space, i, i + 1});
        } else if (tokens.empty() || tokens.back().kind != TokenKind::Word ||
                   CharacterClass::BreakAllowedBetween(text.glyphs[i - 1].code, code)) {
            tokens.push_back({TokenKind::Word, i, i + 1});
        } else {
            tokens.back().last = i + 1;
        }
    }
    return tokens;
}

// Calls `visit(first, last)` for each stretch of glyphs [first, last) in one style.
template <class Visit>
void ForEachStyleRun(const GlyphText& text, std::size_t first, std::size_t last,
                     const Visit& visit) {
    std::size_t start = first;
    for (std::size_t i = first + 1; i <= last; ++i) {
        // Testing i == last first closes the final run without reading a glyph beyond the range.
        if (i == last || text.glyphs[i].style != text.glyphs[start].style) {
            visit(start, i);
            start = i;
        }
    }
}

float Measure(const GlyphText& text, std::size_t first, std::size_t last,
              const TextMeasurer& measurer) {
    float width = 0.0f;
    if (first >= last) return width;
    ForEachStyleRun(text, first, last, [&](std::size_t from, std::size_t to) {
        const TextStyle& style = text.StyleOf(from);
        width += measurer.Advance(text.Bytes(from, to), style.size, style.bold);
    });
    return width;
}

// A line before placement: glyphs [first, last) and the style that sets the height of an
// empty line.
struct LineDraft {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t style = 0;
};

// Fills lines greedily, token by token.
class LineBreaker {
  public:
    LineBreaker(const GlyphText& text, const TextMeasurer& measurer, float maxWidth)
        : text_(text), measurer_(measurer), maxWidth_(maxWidth) {}

    void Add(const Token& token) {
        switch (token.kind) {
            case TokenKind::Break:
                AddBreak(token);
                break;
            case TokenKind::Space:
                // A space never causes a wrap; it may hang past the edge until EndLine trims it.
                if (!(IsEmpty() && wrapped_)) Append(token.first, token.last, true);
                break;
            case TokenKind::Word:
                AddWord(token);
                break;
        }
    }

    // Whether a line ended because the next word did not fit the width.
    bool Wrapped() const { return anyWrap_; }

    std::vector<LineDraft> Finish() {
        // Text ending in a line break gets a final empty line, while empty text gets no line at
        // all.
        if (!IsEmpty() || afterBreak_) EndLine(false);
        return std::move(lines_);
    }

  private:
    bool IsEmpty() const { return line_.first == line_.last; }
    bool Fits(float width) const { return width_ + width <= maxWidth_ + kFitTolerance; }

    void AddBreak(const Token& token) {
        const std::size_t style = text_.glyphs[token.first].style;
        // An empty line has no glyph to give it a height, so it takes the style of the break that
        // ends it. The next line starts with that style too, in case it stays empty.
        if (IsEmpty()) line_.style = style;
        EndLine(false);
        line_.style = style;
        line_.first = line_.last = token.last;
    }

    void AddWord(const Token& token) {
        const float width = Measure(text_, token.first, token.last, measurer_);
        // Wrapping needs a word already on the line, or a word that is too wide would first leave
        // an empty line behind. With a maxWidth of 10 and glyphs 5 wide, "ab cde" wraps before
        // "c", then cuts the word, giving "ab", "cd" and "e".
        if (hasWord_ && !Fits(width)) Wrap(token.first);
        if (width <= maxWidth_ + kFitTolerance) {
            Append(token.first, token.last, false, width);
            return;
        }
        // A word wider than a whole line is cut between glyphs; each line takes at least one, even
        // at width 0.
        for (std::size_t i = token.first; i < token.last; ++i) {
            const float glyphWidth = Measure(text_, i, i + 1, measurer_);
            if (hasWord_ && !Fits(glyphWidth)) Wrap(i);
            Append(i, i + 1, false, glyphWidth);
        }
    }

    void Append(std::size_t first, std::size_t last, bool space, float width = -1.0f) {
        if (width < 0.0f) width = Measure(text_, first, last, measurer_);
        if (IsEmpty()) {
            line_.first = first;
            line_.style = text_.glyphs[first].style;
        }
        line_.last = last;
        width_ += width;
        if (space) {
            // Only the first space of a row is remembered, so trimming removes them all; a
            // following word turns them into inner spaces and clears the mark.
            if (!hasTrailingSpace_) trailingStart_ = first;
            hasTrailingSpace_ = true;
        } else {
            hasWord_ = true;
            hasTrailingSpace_ = false;
        }
    }

    void Wrap(std::size_t next) {
        anyWrap_ = true;
        EndLine(true);
        line_.first = line_.last = next;
    }

    void EndLine(bool wrapped) {
        // Trimming moves only the end of the range. A line of spaces alone becomes empty but keeps
        // its style, so it still gets a height.
        if (hasTrailingSpace_) line_.last = trailingStart_;
        lines_.push_back(line_);
        line_ = {};
        width_ = 0.0f;
        hasWord_ = hasTrailingSpace_ = false;
        wrapped_ = wrapped;
        afterBreak_ = !wrapped;
    }

    const GlyphText& text_;
    const TextMeasurer& measurer_;
    float maxWidth_;
    std::vector<LineDraft> lines_;
    LineDraft line_;
    float width_ = 0.0f;
    bool hasWord_ = false;
    bool hasTrailingSpace_ = false;
    std::size_t trailingStart_ = 0;
    bool wrapped_ = false;     // the current line began where the previous one wrapped
    bool afterBreak_ = false;  // the current line began after a line break
    bool anyWrap_ = false;
};

// The range must lie within one style, as ForEachStyleRun ensures, because the first glyph's style
// is used for all. The baseline is left for Place.
TextRun MakeRun(const GlyphText& text, std::size_t first, std::size_t last, float x,
                const TextMeasurer& measurer) {
    const TextStyle& style = text.StyleOf(first);
    TextRun run;
    run.text = std::string(text.Bytes(first, last));
    run.x = x;
    run.size = style.size;
    run.bold = style.bold;
    run.color = style.color;
    run.width = measurer.Advance(run.text, style.size, style.bold);
    run.ascent = measurer.Ascent(style.size);
    return run;
}

// The line's runs from x = 0 with its width and height; the baseline is set later.
TextLine BuildLine(const GlyphText& text, const LineDraft& draft, const TextMeasurer& measurer,
                   float& ascent) {
    TextLine line;
    if (draft.first == draft.last) {
        const TextStyle style =
            text.styles.empty() ? TextStyle{} : Sanitized(text.styles[draft.style]);
        line.height = measurer.LineHeight(style.size);
        ascent = measurer.Ascent(style.size);
        return line;
    }
    ascent = 0.0f;
    ForEachStyleRun(text, draft.first, draft.last, [&](std::size_t from, std::size_t to) {
        // line.width still holds the sum of the earlier runs here, which is this run's x, so it
        // may grow only afterwards.
        line.runs.push_back(MakeRun(text, from, to, line.width, measurer));
        line.width += line.runs.back().width;
        line.height = std::max(line.height, measurer.LineHeight(line.runs.back().size));
        ascent = std::max(ascent, line.runs.back().ascent);
    });
    return line;
}

// Column and Row rely on the enumerator order: MiddleRight is 5, so 5 % 3 gives column 2 and 5 / 3
// gives row 1.
int Column(TextAlignment alignment) {
    return static_cast<int>(alignment) % 3;
}

int Row(TextAlignment alignment) {
    return static_cast<int>(alignment) / 3;
}

float LineLeft(const Rect& area, TextAlignment alignment, float width) {
    switch (Column(alignment)) {
        case 1:
            return area.x + (area.width - width) * 0.5f;
        case 2:
            return area.x + area.width - width;
        default:
            return area.x;
    }
}

// area.y is the bottom edge. For y 0, height 100 and a block of 40, the top is 100 for upper, 70
// for middle and 40 for lower.
float BlockTop(const Rect& area, TextAlignment alignment, float height) {
    switch (Row(alignment)) {
        case 1:
            return area.y + (area.height + height) * 0.5f;
        case 2:
            return area.y + height;
        default:
            return area.y + area.height;
    }
}

// Places lines downwards from y = 0; returns how many of them to keep.
std::size_t Stack(std::vector<TextLine>& lines, const std::vector<float>& ascents, float spacing,
                  bool truncate, float maxHeight) {
    float top = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // top is zero or negative, so height - top is how far down the line reaches. With two
        // lines of 20, spacing 1 and a maxHeight of 30, the second would reach 40, so 1 is
        // returned; a first line that is too tall gives 0.
        if (truncate && lines[i].height - top > maxHeight + kFitTolerance) return i;
        lines[i].top = top;
        lines[i].baseline = top - ascents[i];
        top -= lines[i].height * spacing;
    }
    return lines.size();
}

// Adds offsets to positions counted from 0, so it must run exactly once, after the block height is
// known.
void Place(TextBlock& block, const TextLayoutSettings& settings) {
    const float top = BlockTop(settings.area, settings.alignment, block.height);
    for (TextLine& line : block.lines) {
        line.x = LineLeft(settings.area, settings.alignment, line.width);
        line.top += top;
        line.baseline += top;
        for (TextRun& run : line.runs) {
            run.x += line.x;
            run.baseline = line.baseline;
        }
    }
}

// The text laid out with every font size times `scale`; `wrapped` tells whether a line
// wrapped.
TextBlock Lay(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
              const TextMeasurer& measurer, float scale, bool& wrapped) {
    const GlyphText text = Flatten(spans, scale);
    // Infinity lets every word fit, so only line breaks end lines; a negative width counts as 0.
    const float maxWidth = settings.wrap ? std::max(settings.area.width, 0.0f)
                                         : std::numeric_limits<float>::infinity();
    LineBreaker breaker(text, measurer, maxWidth);
    for (const Token& token : Tokenize(text))
        breaker.Add(token);

    TextBlock block;
    block.scale = scale;
    std::vector<float> ascents;
    for (const LineDraft& draft : breaker.Finish()) {
        // The slot is added first because BuildLine writes the ascent through a reference to it.
        ascents.push_back(0.0f);
        block.lines.push_back(BuildLine(text, draft, measurer, ascents.back()));
    }
    wrapped = breaker.Wrapped();
    const float spacing =
        std::isnan(settings.lineSpacing) ? 1.0f : std::max(settings.lineSpacing, 0.0f);
    const bool truncate = settings.overflow == VerticalOverflow::Truncate;
    // Lines are cut before the block is measured, so that alignment counts only those that stay.
    block.lines.resize(Stack(block.lines, ascents, spacing, truncate, settings.area.height));
    for (const TextLine& line : block.lines) {
        block.width = std::max(block.width, line.width);
        // The maximum over the lines, because with spacing below 1 a tall earlier line may reach
        // lower than the last one.
        block.height = std::max(block.height, line.height - line.top);
    }
    Place(block, settings);
    return block;
}

// Whether the text at `scale` lies within the rectangle without wrapping: no wider and no
// higher (all lines counted).
bool FitsAt(const std::vector<TextSpan>& spans, TextLayoutSettings settings,
            const TextMeasurer& measurer, float scale) {
    // Changes only this copy. With truncation on, the lines that do not fit would be cut before
    // measuring, and text that is too tall would seem to fit.
    settings.overflow = VerticalOverflow::Overflow;
    bool wrapped = false;
    const TextBlock block = Lay(spans, settings, measurer, scale, wrapped);
    return !wrapped && block.width <= settings.area.width + kFitTolerance &&
           block.height <= settings.area.height + kFitTolerance;
}

// Each step halves the search range: from a floor of 0.5, eight steps leave a gap of 0.5 / 256,
// about 0.002.
constexpr int kFitSteps = 8;

}  // namespace

TextBlock TextLayout::Build(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                            const TextMeasurer& measurer) {
    const float floor = settings.FitFloor();
    float scale = 1.0f;
    if (floor < 1.0f && !FitsAt(spans, settings, measurer, 1.0f)) {
        // The largest scale that fits, searched between the floor and 1; the floor itself
        // when nothing fits, and the text then wraps or overflows there.
        float low = floor;
        float high = 1.0f;
        if (FitsAt(spans, settings, measurer, low)) {
            // low has been found to fit and high has not, so ending on low gives a scale that
            // fits. With a floor of 0.5 and a limit of 0.8, the middles 0.75, 0.875, 0.8125 and
            // 0.78125 bring low to 0.78125 after four steps.
            for (int step = 0; step < kFitSteps; ++step) {
                const float middle = (low + high) * 0.5f;
                (FitsAt(spans, settings, measurer, middle) ? low : high) = middle;
            }
        }
        scale = low;
    }
    bool wrapped = false;
    return Lay(spans, settings, measurer, scale, wrapped);
}

}  // namespace host
