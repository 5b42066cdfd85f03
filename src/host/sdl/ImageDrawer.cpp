/*
 * Decides how an image is put on screen and hands the pieces to the painter. Draw looks up the
 * picture, takes the rectangle from DrawRect and branches on the fill method first, so a strip or
 * a pie is never nine-sliced; the choice between Sliced and Whole comes up only without a fill. A
 * null sprite means plain colour on every path but Sliced, which needs a picture.
 */
#include "host/sdl/ImageDrawer.h"

#include <array>
#include <vector>

namespace host::sdl {
namespace {

// One axis of a nine-slice grid: local edges (increasing) and matching texture fractions.
struct SliceAxis {
    std::array<float, 4> local{};
    std::array<float, 4> uv{};
};

// Borders keep their size unless the drawn length cannot hold both; then they shrink alike.
SliceAxis Axis(float start, float length, float before, float after, float pictureLength) {
    // With borders of 20 and 20 on a length of 30, shrink is 0.75 and the edges from start 0 are
    // 0, 15, 15 and 30, which leaves no middle. The texture fractions keep the full borders, so a
    // shrunk border is squeezed, not cropped. pictureLength is a divisor and must not be 0.
    const float borders = before + after;
    const float shrink = borders > length && borders > 0.0f ? length / borders : 1.0f;
    SliceAxis axis;
    axis.local = {start, start + before * shrink, start + length - after * shrink, start + length};
    axis.uv = {0.0f, before / pictureLength, 1.0f - after / pictureLength, 1.0f};
    return axis;
}

}  // namespace

TexturePart WholeTexture(const SpriteTexture& sprite) {
    return {sprite.texture.get(), sprite.width, sprite.height, {0.0f, 0.0f, 1.0f, 1.0f}};
}

void ImageDrawer::Draw(const Image& image, const Transform2D& toWindow) const {
    const Color color = image.DrawColor();
    // Tested after rounding to a byte, as the painter does: an alpha of 0.001 already counts as
    // invisible and saves the lookup.
    if (ToBytes(color).a == 0) return;
    const SpriteTexture* sprite = image.Sprite().empty() ? nullptr : sprites_.Find(image.Sprite());
    const Vector2 pictureSize =
        sprite != nullptr ? Vector2{sprite->info.width, sprite->info.height} : Vector2{};
    const Rect drawn = image.DrawRect(pictureSize);
    switch (image.FillMethod()) {
        case ImageFillMethod::Horizontal:
            Strip(image, sprite, toWindow, drawn, color);
            return;
        case ImageFillMethod::Radial360:
            Pie(image, sprite, toWindow, drawn, color);
            return;
        case ImageFillMethod::None:
            break;
    }
    if (sprite != nullptr && image.Sliced() && sprite->info.NineSliced()) {
        Sliced(*sprite, toWindow, drawn, color);
    } else {
        Whole(sprite, toWindow, drawn, color);
    }
}

void ImageDrawer::Whole(const SpriteTexture* sprite, const Transform2D& toWindow, const Rect& drawn,
                        Color color) const {
    if (sprite == nullptr) {
        painter_.Fill(toWindow, drawn, color);
    } else {
        painter_.Texture(WholeTexture(*sprite), toWindow, drawn, color);
    }
}

void ImageDrawer::Strip(const Image& image, const SpriteTexture* sprite,
                        const Transform2D& toWindow, const Rect& drawn, Color color) const {
    const Rect shown = image.FillRect(drawn);
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    if (sprite == nullptr) {
        painter_.Fill(toWindow, shown, color);
        return;
    }
    TexturePart part = WholeTexture(*sprite);
    // Takes the matching share of the picture, so the fill uncovers it instead of squeezing it. If
    // the right half of a 200 wide rectangle is shown, uv.x and uv.w are both 0.5. The vertical
    // range stays whole.
    if (drawn.width > 0.0f) {
        part.uv.x = (shown.x - drawn.x) / drawn.width;
        part.uv.w = shown.width / drawn.width;
    }
    painter_.Texture(part, toWindow, shown, color);
}

void ImageDrawer::Pie(const Image& image, const SpriteTexture* sprite, const Transform2D& toWindow,
                      const Rect& drawn, Color color) const {
    // The fan is cut from `drawn`, which is also passed on as the frame that texture coordinates
    // are measured against.
    const std::vector<Vector2> fan = image.RadialFillPolygon(drawn);
    if (sprite == nullptr) {
        painter_.Fan(nullptr, toWindow, fan, drawn, color);
        return;
    }
    const TexturePart part = WholeTexture(*sprite);
    painter_.Fan(&part, toWindow, fan, drawn, color);
}

void ImageDrawer::Sliced(const SpriteTexture& sprite, const Transform2D& toWindow,
                         const Rect& drawn, Color color) const {
    const PictureInfo& info = sprite.info;
    const SliceAxis across =
        Axis(drawn.x, drawn.width, info.sliceLeft, info.sliceRight, info.width);
    // Rows run from the top down, as the texture does; local y grows upwards.
    const SliceAxis rows = Axis(0.0f, drawn.height, info.sliceTop, info.sliceBottom, info.height);
    const float top = drawn.y + drawn.height;
    for (int row = 0; row < 3; ++row) {
        const float height = rows.local[row + 1] - rows.local[row];
        // Borders that use up the whole height leave a middle row of no height, which is skipped.
        if (height <= 0.0f) continue;
        for (int column = 0; column < 3; ++column) {
            const float width = across.local[column + 1] - across.local[column];
            if (width <= 0.0f) continue;
            TexturePart part = WholeTexture(sprite);
            part.uv = {across.uv[column], rows.uv[row], across.uv[column + 1] - across.uv[column],
                       rows.uv[row + 1] - rows.uv[row]};
            // Row edges are depths below the top, so the deeper one gives the cell's lower y. With
            // drawn.y 10, height 100 and a top border of 20, the first row starts at 110 - 20 = 90
            // and reaches 110.
            const Rect cell{across.local[column], top - rows.local[row + 1], width, height};
            painter_.Texture(part, toWindow, cell, color);
        }
    }
}

}  // namespace host::sdl
