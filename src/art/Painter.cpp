/*
 * Turns shapes and glyph masks into blended canvas pixels. Fill cuts a shape's bounding box to the
 * canvas, walks it in square tiles and may share the tile rows among threads; FillTile skips or
 * simplifies whole tiles and asks Coverage only near an edge. FillMask takes its coverage from the
 * mask's values instead. Both sample the paint at pixel centres and apply the clip, which must not
 * change while a fill runs.
 */
#include "art/Painter.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace art {
namespace {

// The helper threads of one fill, joined however the fill ends.
struct JoinedThreads {
    std::vector<std::thread> threads;
    // Destroying a std::thread that is still joinable ends the program, and the helpers use Fill's
    // locals by reference, so Fill must not return before they finish.
    ~JoinedThreads() {
        for (std::thread& thread : threads)
            thread.join();
    }
};

}  // namespace

void Painter::Fill(const Shape& shape, const Paint& paint, float softness) {
    // The extra device pixel leaves room for the anti-aliased rim. A shape off the canvas gives an
    // empty or negative range, and the loops then do nothing.
    const ArtBox bounds = shape.Bounds().Grown(softness + 1.0f / scale_);
    const int left = std::max(0, static_cast<int>(std::floor(bounds.min.x * scale_)));
    const int top = std::max(0, static_cast<int>(std::floor(bounds.min.y * scale_)));
    const int right = std::min(canvas_.Width(), static_cast<int>(std::ceil(bounds.max.x * scale_)));
    const int bottom =
        std::min(canvas_.Height(), static_cast<int>(std::ceil(bounds.max.y * scale_)));
    const int tileRows = (bottom - top + kTile - 1) / kTile;
    auto fillRows = [&](int first, int step) {
        for (int row = first; row < tileRows; row += step) {
            const int y = top + row * kTile;
            for (int x = left; x < right; x += kTile) {
                FillTile(shape, paint, softness, x, y, std::min(x + kTile, right),
                         std::min(y + kTile, bottom));
            }
        }
    };
    const int workers = WorkerCount(static_cast<long>(right - left) * (bottom - top));
    if (workers <= 1) {
        fillRows(0, 1);
        return;
    }
    // Large fills (the board's wood) share their tile rows among threads; each pixel belongs to
    // one tile, so no two threads touch the same pixel.
    JoinedThreads helpers;
    // With 3 workers, the helpers take rows 1, 4, 7 and 2, 5, 8 and so on, the calling thread 0,
    // 3, 6.
    for (int k = 1; k < workers; ++k)
        helpers.threads.emplace_back(fillRows, k, workers);
    fillRows(0, workers);
}

// One worker per full 65536 pixels: 200000 pixels get 3 if the limit allows. hardware_concurrency
// may give 0, so the limit is kept at 1 or more, which clamp needs.
int Painter::WorkerCount(long pixels) const {
    constexpr long kPixelsPerWorker = 64 * 1024;
    constexpr long kMaxWorkers = 8;
    long most = std::max(1, threads_);
    if (threads_ < 0) {
        const long hardware = std::max(1L, static_cast<long>(std::thread::hardware_concurrency()));
        most = std::min(hardware, kMaxWorkers);
    }
    return static_cast<int>(std::clamp(pixels / kPixelsPerWorker, 1L, most));
}

void Painter::FillTile(const Shape& shape, const Paint& paint, float softness, int left, int top,
                       int right, int bottom) {
    const float inverse = 1.0f / scale_;
    // Distances change by at most the distance moved, so one sample at the tile's centre tells
    // whether the whole tile is outside the edge band, inside it, or must be done per pixel.
    const ArtPoint centre{(left + right) * 0.5f * inverse, (top + bottom) * 0.5f * inverse};
    const float reach = ArtPoint(right - left, bottom - top).Length() * 0.5f * inverse;
    // Half the width over which Coverage fades, so this condition must match the one there. At
    // scale 1 a full 8 by 8 tile has a reach of about 5.66: a sharp shape is skipped beyond 6.16
    // and needs no edge work below -6.16.
    const float band = softness * scale_ > 1.0f ? softness * 0.5f : 0.5f * inverse;
    const float distance = shape.Distance(centre);
    if (distance > reach + band) return;
    const bool inside = distance < -(reach + band);
    bool clipInside = true;
    if (clip_) {
        const float clipDistance = clip_->Distance(centre);
        if (clipDistance > reach + 0.5f * inverse) return;
        clipInside = clipDistance < -(reach + 0.5f * inverse);
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const ArtPoint p{(static_cast<float>(x) + 0.5f) * inverse,
                             (static_cast<float>(y) + 0.5f) * inverse};
            float coverage = inside ? 1.0f : Coverage(shape.Distance(p), softness);
            if (!clipInside) coverage *= ClipCoverage(p);
            if (coverage > 0.0f) canvas_.Blend(x, y, paint.At(p), coverage);
        }
    }
}

void Painter::FillMask(const AlphaMask& mask, ArtPoint centre, const Paint& paint) {
    if (!mask.HasInk()) return;
    // Whole device pixels keep the glyph edges as the font renderer made them.
    const float inkCentreX = (mask.inkLeft + mask.inkRight) * 0.5f;
    const float inkCentreY = (mask.inkTop + mask.inkBottom) * 0.5f;
    // An ink box from 3 to 20 has its centre at 11.5; for a target of 76 device pixels the offset
    // 64.5 rounds to 65.
    const int offsetX = static_cast<int>(std::lround(centre.x * scale_ - inkCentreX));
    const int offsetY = static_cast<int>(std::lround(centre.y * scale_ - inkCentreY));
    const float inverse = 1.0f / scale_;
    for (int my = mask.inkTop; my < mask.inkBottom; ++my) {
        const int y = my + offsetY;
        if (y < 0 || y >= canvas_.Height()) continue;
        for (int mx = mask.inkLeft; mx < mask.inkRight; ++mx) {
            const int x = mx + offsetX;
            const uint8_t value = mask.At(mx, my);
            if (value == 0 || x < 0 || x >= canvas_.Width()) continue;
            const ArtPoint p{(static_cast<float>(x) + 0.5f) * inverse,
                             (static_cast<float>(y) + 0.5f) * inverse};
            canvas_.Blend(x, y, paint.At(p), static_cast<float>(value) / 255.0f * ClipCoverage(p));
        }
    }
}

float Painter::Coverage(float distance, float softness) const {
    // Blurs of one device pixel or less count as sharp, which also keeps a softness of 0 out of
    // the division. With softness 8, a point 2 outside the edge has t = 0.25 and a coverage of
    // about 0.16.
    if (softness * scale_ > 1.0f) {
        // Smoothstep across the soft band, centred on the edge.
        const float t = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    }
    return std::clamp(0.5f - distance * scale_, 0.0f, 1.0f);
}

float Painter::ClipCoverage(ArtPoint p) const {
    if (!clip_) return 1.0f;
    return std::clamp(0.5f - clip_->Distance(p) * scale_, 0.0f, 1.0f);
}

}  // namespace art
