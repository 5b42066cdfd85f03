/*
 * Turns markup into styled spans in one left-to-right scan. Each tag that is accepted first
 * flushes the plain text before it in the style that held until then, and the tag's effect on the
 * open-tag state styles what follows. A rejected tag changes nothing, so its characters stay in
 * the pending plain text.
 */
#include "host/text/RichTextParser.h"

#include <cmath>
#include <optional>
#include <string>

#include "host/core/FloatText.h"
#include "host/text/ColorParser.h"

namespace host {

namespace {

// The open tags at a point of the markup.
struct MarkupState {
    TextStyle base;
    int boldDepth = 0;
    // The last element is the innermost open tag and wins; popping it brings back the enclosing
    // value, or the base when none is left.
    std::vector<Color> colors;
    std::vector<float> sizes;

    TextStyle Current() const {
        TextStyle style = base;
        style.bold = base.bold || boldDepth > 0;
        if (!colors.empty()) style.color = colors.back();
        if (!sizes.empty()) style.size = sizes.back();
        return style;
    }
};

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view text) {
    const std::optional<float> size = FloatText::Read(text);
    // Not-a-number must be rejected here, since ClampSize would turn it into the default size.
    if (!size || !std::isfinite(*size) || *size <= 0.0f) return std::nullopt;
    return TextStyle::ClampSize(*size);
}

// The value of "name=value", when `tag` has that form.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
    // An empty value ("color=") fails the length test, which also keeps the index of '=' in range.
    if (tag.size() <= name.size() + 1 || tag.substr(0, name.size()) != name ||
        tag[name.size()] != '=') {
        return std::nullopt;
    }
    return Unquoted(tag.substr(name.size() + 1));
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// Applies the tag between "<" and ">"; false (and no change) when it is not a valid tag.
bool ApplyTag(std::string_view tag, MarkupState& state) {
    if (tag == "b") {
        ++state.boldDepth;
        return true;
    }
    if (tag == "/b") {
        if (state.boldDepth == 0) return false;
        --state.boldDepth;
        return true;
    }
    if (tag == "/color") return Pop(state.colors);
    if (tag == "/size") return Pop(state.sizes);
    if (const auto value = ValueOf(tag, "color")) {
        const std::optional<Color> color = ColorParser::Parse(*value);
        // A bad value pushes nothing, so its later "</color>" closes an outer colour or, with none
        // open, stays as text.
        if (color) state.colors.push_back(*color);
        return color.has_value();
    }
    if (const auto value = ValueOf(tag, "size")) {
        const std::optional<float> size = ParseSize(*value);
        if (size) state.sizes.push_back(*size);
        return size.has_value();
    }
    return false;
}

// Collects text, starting a new span when the style changes.
class SpanWriter {
  public:
    void Write(std::string_view text, const TextStyle& style) {
        if (text.empty()) return;
        // Equal neighbours merge: "a<b></b>b" gives one span "ab".
        if (spans_.empty() || !(spans_.back().style == style))
            spans_.push_back({std::string(), style});
        spans_.back().text += text;
    }
    std::vector<TextSpan> Take() { return std::move(spans_); }

  private:
    std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> RichTextParser::Parse(std::string_view markup, const TextStyle& base) {
    MarkupState state;
    state.base = base;
    SpanWriter writer;
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') continue;
        const std::size_t close = markup.find('>', i + 1);
        if (close == std::string_view::npos) break;
        const TextStyle before = state.Current();
        // The scan resumes just after this '<', so in "a<b<b>c" the tag "b<b" fails, the inner "b"
        // is accepted, and the spans are "a<b" and a bold "c".
        if (!ApplyTag(markup.substr(i + 1, close - i - 1), state)) continue;
        writer.Write(markup.substr(plainStart, i - plainStart), before);
        plainStart = close + 1;
        i = close;
    }
    writer.Write(markup.substr(plainStart), state.Current());
    return writer.Take();
}

}  // namespace host
