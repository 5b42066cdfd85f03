/*
 * Turns rectangles and polygons in local space into SDL draw calls. ScreenQuad::Of maps a
 * rectangle to the window; when it gives a quad, Texture uses SDL's copy functions, and otherwise
 * the corners go to Geometry as two triangles. Fill and Fan end in Geometry too, except for a Fill
 * that is not rotated. A copy is tinted through the texture's modulation but geometry through its
 * vertices, and the modulation stays set on the texture, so it is written before each textured
 * draw.
 */
#include "host/sdl/QuadPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/sdl/ScreenQuad.h"

namespace host::sdl {
namespace {

// Clamps before rounding, so 2.0 gives 255 and 0.5 gives 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Rounds edges, not sizes, so parts that meet share a pixel edge: on a 10 pixel wide texture, 0 to
// 0.25 and 0.25 to 0.5 become pixels 0 to 3 and 3 to 5. A part thinner than a pixel still reads
// one.
SDL_Rect SourceRect(const TexturePart& part) {
    const int left = static_cast<int>(std::lround(part.uv.x * static_cast<float>(part.width)));
    const int top = static_cast<int>(std::lround(part.uv.y * static_cast<float>(part.height)));
    const int right =
        static_cast<int>(std::lround((part.uv.x + part.uv.w) * static_cast<float>(part.width)));
    const int bottom =
        static_cast<int>(std::lround((part.uv.y + part.uv.h) * static_cast<float>(part.height)));
    return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

// Whole-pixel edges for an unrotated rectangle: neighbours that share an edge (the cells of a
// sliced panel) then meet exactly, where separately rounded positions and sizes leave gaps.
SDL_FRect Snapped(const SDL_FRect& rect) {
    // A cell at 0.4 with width 1.2 ends at 1.6 and becomes 0 to 2, where the next cell starts.
    // Rounding the width by itself would give 1 and leave a gap.
    const float left = std::round(rect.x);
    const float top = std::round(rect.y);
    return {left, top, std::round(rect.x + rect.w) - left, std::round(rect.y + rect.h) - top};
}

SDL_FPoint ToPoint(Vector2 v) {
    return {v.x, v.y};
}

}  // namespace

SDL_Color ToBytes(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void QuadPainter::Texture(const TexturePart& part, const Transform2D& toWindow, const Rect& local,
                          Color color) const {
    const SDL_Color bytes = ToBytes(color);
    if (bytes.a == 0 || part.texture == nullptr) return;
    const std::optional<ScreenQuad> quad = ScreenQuad::Of(toWindow, local);
    if (!quad) {
        // Geometry takes its tint from the vertices.
        SDL_SetTextureColorMod(part.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(part.texture, 255);
        // The indices split the four corners along the diagonal from the top left to the bottom
        // right.
        Geometry(part.texture, Corners(&part, toWindow, local, color), {0, 1, 2, 0, 2, 3});
        return;
    }
    SDL_SetTextureColorMod(part.texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(part.texture, bytes.a);
    const SDL_Rect source = SourceRect(part);
    ++drawCalls_;
    // Only upright quads are snapped; a rotated one keeps its fractions and turns about its
    // centre, which is what the null point means to SDL.
    if (quad->IsAxisAligned()) {
        const SDL_FRect snapped = Snapped(quad->rect);
        SDL_RenderCopyF(renderer_, part.texture, &source, &snapped);
    } else {
        SDL_RenderCopyExF(renderer_, part.texture, &source, &quad->rect, quad->angle, nullptr,
                          quad->flip);
    }
}

void QuadPainter::Fill(const Transform2D& toWindow, const Rect& local, Color color) const {
    const SDL_Color bytes = ToBytes(color);
    if (bytes.a == 0) return;
    const std::optional<ScreenQuad> quad = ScreenQuad::Of(toWindow, local);
    // A flip does not matter for a plain colour, so only the angle is tested; SDL's rectangle fill
    // cannot rotate.
    if (quad && quad->angle == 0.0) {
        ++drawCalls_;
        SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
        const SDL_FRect snapped = Snapped(quad->rect);
        SDL_RenderFillRectF(renderer_, &snapped);
        return;
    }
    Geometry(nullptr, Corners(nullptr, toWindow, local, color), {0, 1, 2, 0, 2, 3});
}

void QuadPainter::Fan(const TexturePart* part, const Transform2D& toWindow,
                      const std::vector<Vector2>& points, const Rect& frame, Color color) const {
    if (points.size() < 3 || ToBytes(color).a == 0) return;
    // A part without a texture is drawn as a plain coloured fan.
    if (part != nullptr && part->texture == nullptr) part = nullptr;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vector2& p : points) {
        SDL_FPoint uv{0.0f, 0.0f};
        // An empty frame would divide by zero, so the coordinates then stay at 0.
        if (part != nullptr && frame.width > 0.0f && frame.height > 0.0f) {
            const float u = (p.x - frame.x) / frame.width;
            // Local y grows upwards and v runs down. In a frame at y 10 with height 40, a point at
            // y 50 gets v 0 and one at y 20 gets 0.75.
            const float v = 1.0f - (p.y - frame.y) / frame.height;
            uv = {part->uv.x + u * part->uv.w, part->uv.y + v * part->uv.h};
        }
        vertices.push_back({ToPoint(toWindow.Apply(p)), ToBytes(color), uv});
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    // Each triangle starts at point 0: five points give 0 1 2, 0 2 3 and 0 3 4. The shape is
    // covered correctly only if point 0 sees all of it, as in a convex polygon or a pie around its
    // centre.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    if (part != nullptr) {
        // Clears the tint an earlier copy may have left, which would otherwise multiply with the
        // vertex colours.
        SDL_SetTextureColorMod(part->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(part->texture, 255);
    }
    Geometry(part != nullptr ? part->texture : nullptr, vertices, indices);
}

void QuadPainter::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                           const std::vector<int>& indices) const {
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Gives the corners clockwise from the local top left, the order the index lists of Texture and
// Fill rely on. The top edge takes uv.y, because the texture runs downwards.
std::vector<SDL_Vertex> QuadPainter::Corners(const TexturePart* part, const Transform2D& toWindow,
                                             const Rect& local, Color color) const {
    const SDL_Color bytes = ToBytes(color);
    const SDL_FRect uv = part != nullptr ? part->uv : SDL_FRect{0.0f, 0.0f, 1.0f, 1.0f};
    const float top = local.y + local.height;
    const float right = local.x + local.width;
    return {
        {ToPoint(toWindow.Apply({local.x, top})), bytes, {uv.x, uv.y}},
        {ToPoint(toWindow.Apply({right, top})), bytes, {uv.x + uv.w, uv.y}},
        {ToPoint(toWindow.Apply({right, local.y})), bytes, {uv.x + uv.w, uv.y + uv.h}},
        {ToPoint(toWindow.Apply({local.x, local.y})), bytes, {uv.x, uv.y + uv.h}},
    };
}

}  // namespace host::sdl
