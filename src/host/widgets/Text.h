#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/text/TextAlignment.h"
#include "host/text/TextBlock.h"
#include "host/text/TextLayoutSettings.h"
#include "host/text/TextLine.h"
#include "host/text/TextMeasurer.h"
#include "host/text/TextRun.h"
#include "host/text/TextSpan.h"
#include "host/text/TextStyle.h"
#include "host/text/VerticalOverflow.h"
#include "host/widgets/Graphic.h"

namespace host {

// A plain text drawn in the node's rectangle: UTF-8 text ("\n" breaks lines), a font size in
// logical units, bold, the colour (Graphic), alignment, wrapping, line spacing and vertical
// overflow. It lays itself out (TextLayout) with the scene's measurer (TextLayoutService)
// whenever it is asked for its lines after a change of the text, a setting, the node's size or
// the measurer.
//
// The backend draws each run of Lines() with RunColor(run), positions in the node's local
// space (TextRun.h).
class Text : public Graphic {
  public:
    static constexpr float kDefaultFontSize = TextStyle::kDefaultSize;
    static constexpr float kMaxLineSpacing = 10.0f;

    const std::string& GetText() const { return text_; }
    // Virtual so that widgets mirroring their text elsewhere see every change.
    virtual void SetText(std::string text);

    float FontSize() const { return fontSize_; }
    // Clamped as TextStyle::ClampSize does.
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAlignment Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAlignment alignment);
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return settings_.lineSpacing; }
    // Clamped to 0..kMaxLineSpacing (not-a-number gives 1).
    void SetLineSpacing(float spacing);
    VerticalOverflow Overflow() const { return settings_.overflow; }
    void SetOverflow(VerticalOverflow overflow);
    // Best fit: the smallest factor the font size may shrink by so that the text fits the
    // rectangle before it wraps or overflows (TextLayoutSettings); 1 turns it off.
    float BestFitFloor() const { return settings_.FitFloor(); }
    void SetBestFit(float minFontScale);

    // The layout in the node's current rectangle.
    const TextBlock& LaidOut() const;
    const std::vector<TextLine>& Lines() const { return LaidOut().lines; }
    // The width of the first laid-out line (0 without lines).
    float FirstLineWidth() const;
    // The width of the widest line without wrapping, and the height of all lines wrapped at
    // the current width (nothing truncated), both at the full font size.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vector2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }

    // The colour to draw a run with: its markup colour (alpha times the text's alpha) or the
    // text's colour, times the tint, with the canvas groups' alpha.
    Color RunColor(const TextRun& run) const;

  protected:
    // The text cut into styled spans; plain text is one span in the base style.
    virtual std::vector<TextSpan> Spans() const;
    TextStyle BaseStyle() const;

  private:
    struct CachedBlock {
        bool valid = false;
        std::uint64_t revision = 0;
        const TextMeasurer* measurer = nullptr;
        std::uint64_t generation = 0;
        TextLayoutSettings settings;
        TextBlock block;
    };

    const TextBlock& Cached(CachedBlock& cache, const TextLayoutSettings& settings) const;
    TextLayoutSettings CurrentSettings() const;
    void Changed() { ++revision_; }

    std::string text_;
    float fontSize_ = kDefaultFontSize;
    bool bold_ = false;
    TextLayoutSettings settings_;
    std::uint64_t revision_ = 1;
    mutable CachedBlock laidOut_;
    mutable CachedBlock unwrapped_;
    mutable CachedBlock untruncated_;
};

}  // namespace host
