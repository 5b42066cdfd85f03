#pragma once

#include <optional>
#include <utility>

#include "art/AlphaMask.h"
#include "art/ArtPoint.h"
#include "art/Canvas.h"
#include "art/Paint.h"
#include "art/Shape.h"

namespace art {

// Draws shapes given in logical pixels onto a canvas of device pixels, `scale` device pixels
// per logical pixel, with anti-aliased edges. Large fills run on a few threads at once, so shapes
// and paints must be safe to read concurrently (they are immutable).
class Painter {
  public:
    // The thread count that lets each fill's size and the machine's cores choose, up to 8.
    static constexpr int kMachineThreads = -1;

    // `threads` bounds the threads of one fill, the calling thread included: 0 or 1 paints on
    // the calling thread alone, a negative count is kMachineThreads.
    Painter(Canvas& canvas, float scale, int threads = kMachineThreads)
        : canvas_(canvas), scale_(scale), threads_(threads) {}

    float Scale() const { return scale_; }

    // Fills `shape`; `softness` (logical pixels) blurs the edge over that width, for shadows
    // and glows.
    void Fill(const Shape& shape, const Paint& paint, float softness = 0.0f);
    // Fills the inked pixels of `mask` (device pixels) with the ink box centred on `centre`.
    void FillMask(const AlphaMask& mask, ArtPoint centre, const Paint& paint);

    // Later drawing only shows inside `clip` (none: everywhere).
    void SetClip(std::optional<Shape> clip) { clip_ = std::move(clip); }

  private:
    // Device pixels per side of the squares that Fill tests as a whole.
    static constexpr int kTile = 8;

    // How many threads share a fill of this many device pixels.
    int WorkerCount(long pixels) const;
    void FillTile(const Shape& shape, const Paint& paint, float softness, int left, int top,
                  int right, int bottom);
    // Coverage for a signed distance in logical pixels.
    float Coverage(float distance, float softness) const;
    float ClipCoverage(ArtPoint p) const;

    Canvas& canvas_;
    float scale_;
    int threads_;
    std::optional<Shape> clip_;
};

}  // namespace art
