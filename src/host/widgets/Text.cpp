/*
 * Lays text out on demand and keeps three results: the layout to draw, an unwrapped one for the
 * preferred width and an untruncated one for the preferred height. Text, font size and bold raise
 * revision_ through Changed(), while the other settings are compared by value. Setters therefore
 * never lay anything out; the next query does so if its cache no longer matches.
 */
#include "host/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/scene/Node.h"
#include "host/text/TextLayout.h"
#include "host/text/TextLayoutService.h"

namespace host {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    fontSize_ = TextStyle::ClampSize(size);
    Changed();
}

void Text::SetBold(bool bold) {
    bold_ = bold;
    Changed();
}

void Text::SetAlignment(TextAlignment alignment) {
    settings_.alignment = alignment;
}

void Text::SetWrap(bool wrap) {
    settings_.wrap = wrap;
}

void Text::SetLineSpacing(float spacing) {
    // NaN is caught first because std::clamp would pass it through.
    settings_.lineSpacing = std::isnan(spacing) ? 1.0f : std::clamp(spacing, 0.0f, kMaxLineSpacing);
}

void Text::SetOverflow(VerticalOverflow overflow) {
    settings_.overflow = overflow;
}

void Text::SetBestFit(float minFontScale) {
    // FitFloor() works on the stored value, so the raw factor is stored first and then replaced by
    // the floor derived from it.
    settings_.minFontScale = minFontScale;
    settings_.minFontScale = settings_.FitFloor();
}

const TextBlock& Text::LaidOut() const {
    return Cached(laidOut_, CurrentSettings());
}

float Text::FirstLineWidth() const {
    const std::vector<TextLine>& lines = Lines();
    return lines.empty() ? 0.0f : lines.front().width;
}

float Text::PreferredWidth() const {
    TextLayoutSettings settings = CurrentSettings();
    settings.wrap = false;
    settings.overflow = VerticalOverflow::Overflow;
    settings.minFontScale = 1.0f;
    return Cached(unwrapped_, settings).width;
}

float Text::PreferredHeight() const {
    TextLayoutSettings settings = CurrentSettings();
    settings.overflow = VerticalOverflow::Overflow;
    settings.minFontScale = 1.0f;
    return Cached(untruncated_, settings).height;
}

// A run colour with alpha 0.5 in a text with alpha 0.5 starts at 0.25; the tint and the inherited
// alpha then scale that further.
Color Text::RunColor(const TextRun& run) const {
    Color base = GetColor();
    if (run.color) base = run.color->WithAlpha(run.color->a * base.a);
    Color drawn = Multiply(base, GetTint());
    drawn.a *= InheritedAlpha();
    return drawn;
}

std::vector<TextSpan> Text::Spans() const {
    return {TextSpan{text_, BaseStyle()}};
}

TextStyle Text::BaseStyle() const {
    return TextStyle{fontSize_, bold_, std::nullopt};
}

// Returns the cached block while revision, measurer, generation and settings all match, and
// rebuilds it otherwise. The reference points into the cache, so a later rebuild of the same cache
// changes what it refers to. Each kind of query has its own cache, so asking for a preferred size
// does not evict the drawn layout.
const TextBlock& Text::Cached(CachedBlock& cache, const TextLayoutSettings& settings) const {
    const Scene* scene = GetNode().GetScene();
    const TextMeasurer& measurer = TextLayoutService::MeasurerFor(scene);
    const std::uint64_t generation = TextLayoutService::GenerationFor(scene);
    const bool fresh = cache.valid && cache.revision == revision_ && cache.measurer == &measurer &&
                       cache.generation == generation && cache.settings == settings;
    if (fresh) return cache.block;
    cache.block = TextLayout::Build(Spans(), settings, measurer);
    cache.valid = true;
    cache.revision = revision_;
    cache.measurer = &measurer;
    cache.generation = generation;
    cache.settings = settings;
    return cache.block;
}

TextLayoutSettings Text::CurrentSettings() const {
    TextLayoutSettings settings = settings_;
    settings.area = GetNode().LocalRect();
    return settings;
}

}  // namespace host
