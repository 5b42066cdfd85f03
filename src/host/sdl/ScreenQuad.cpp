#include "host/sdl/ScreenQuad.h"

#include <cmath>
#include <numbers>

#include "host/core/Vector2.h"

namespace host::sdl {
namespace {

// Angles this close to a whole turn count as none, so plain copies stay plain.
constexpr double kAngleEpsilon = 1e-4;
// How far from perpendicular (as a cosine) the two edges may be.
constexpr float kSkewEpsilon = 1e-3f;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::optional<ScreenQuad> ScreenQuad::Of(const Transform2D& toWindow, const Rect& local) {
    const Vector2 topLeft = toWindow.Apply({local.x, local.y + local.height});
    const Vector2 across = toWindow.ApplyToVector({local.width, 0.0f});
    const Vector2 down = toWindow.ApplyToVector({0.0f, -local.height});
    const float width = across.Length();
    const float height = down.Length();
    if (std::fabs(Dot(across, down)) > kSkewEpsilon * width * height) return std::nullopt;

    ScreenQuad quad;
    const Vector2 centre = topLeft + (across + down) * 0.5f;
    quad.rect = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    double degrees = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    if (std::fabs(degrees) < kAngleEpsilon) degrees = 0.0;
    quad.angle = degrees;
    // In window space (y down) an unflipped picture has its down edge clockwise of its across
    // edge; the other way round it is mirrored top to bottom.
    if (Cross(across, down) < 0.0f) quad.flip = SDL_FLIP_VERTICAL;
    return quad;
}

}  // namespace host::sdl
