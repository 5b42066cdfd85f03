/*
 * Draws each run of a laid-out text as one tinted textured quad. Run fetches the texture at its
 * pixel size, scales its dimensions back to logical units and places it on the run's baseline.
 */
#include "host/sdl/TextDrawer.h"

#include "host/sdl/SdlTextMeasurer.h"
#include "host/text/TextStyle.h"

namespace host::sdl {

void TextDrawer::Draw(const Text& text, const Transform2D& toWindow, float pixelScale) const {
    for (const TextLine& line : text.Lines()) {
        for (const TextRun& run : line.runs)
            Run(text, run, toWindow, pixelScale);
    }
}

void TextDrawer::Run(const Text& text, const TextRun& run, const Transform2D& toWindow,
                     float pixelScale) const {
    const Color color = text.RunColor(run);
    // Fully transparent runs leave before a texture is looked up or rendered.
    if (ToBytes(color).a == 0) return;
    const int pixels = SdlTextMeasurer::PixelSize(run.size, pixelScale);
    const TextTexture* texture = texts_.Find(run.text, pixels, run.bold);
    if (texture == nullptr) return;
    // Logical units per texture pixel.
    const float unit = TextStyle::ClampSize(run.size) / static_cast<float>(pixels);
    // Here y grows upwards: with run baseline 100, texture baseline 18, height 24 and unit 0.5,
    // top is 109 and the rectangle starts at 97.
    const float top = run.baseline + static_cast<float>(texture->baseline) * unit;
    const float height = static_cast<float>(texture->height) * unit;
    const Rect place{run.x, top - height, static_cast<float>(texture->width) * unit, height};
    const TexturePart part{
        texture->texture.get(), texture->width, texture->height, {0.0f, 0.0f, 1.0f, 1.0f}};
    painter_.Texture(part, toWindow, place, color);
}

}  // namespace host::sdl
