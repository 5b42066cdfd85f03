#pragma once

#include <SDL.h>

#include <vector>

#include "host/core/Color.h"
#include "host/core/Rect.h"
#include "host/core/Transform2D.h"
#include "host/core/Vector2.h"

namespace host::sdl {

// A texture, or a part of it, and the fraction of it a shape maps to: `uv` is that part in
// texture fractions (0,0 top-left, 1,1 bottom-right).
struct TexturePart {
    SDL_Texture* texture = nullptr;
    int width = 0;   // the texture's size in pixels
    int height = 0;  // the texture's size in pixels
    SDL_FRect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

// Draws local shapes through a local-to-window map: textured or plain rectangles (as copies,
// rotated and flipped as needed, or as two triangles when the map skews them) and triangle
// fans. Colours tint textures channel by channel and multiply their alpha.
class QuadPainter {
  public:
    explicit QuadPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Texture(const TexturePart& part, const Transform2D& toWindow, const Rect& local,
                 Color color) const;
    void Fill(const Transform2D& toWindow, const Rect& local, Color color) const;
    // Triangles (points[0], points[i], points[i + 1]); each point's texture coordinate is its
    // place in `frame` (the local rectangle the whole texture part covers). Null texture: plain.
    void Fan(const TexturePart* part, const Transform2D& toWindow,
             const std::vector<Vector2>& points, const Rect& frame, Color color) const;

    // Draw calls made so far (copies, fills and geometry batches), for tests and benchmarks.
    int DrawCalls() const { return drawCalls_; }

  private:
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices) const;
    std::vector<SDL_Vertex> Corners(const TexturePart* part, const Transform2D& toWindow,
                                    const Rect& local, Color color) const;

    SDL_Renderer* renderer_;
    mutable int drawCalls_ = 0;
};

// 8-bit channels of a 0..1 colour.
SDL_Color ToBytes(Color color);

}  // namespace host::sdl
