#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "host/core/Color.h"
#include "host/core/PixelImage.h"
#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Image.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace sdltest {

using Pixel = host::PixelImage::Pixel;

// A child of `parent` with a plain (or pictured) image of `size`, its pivot at `position` in
// the parent's space.
inline host::Image& AddImage(host::Node& parent, const std::string& name, host::Vector2 position,
                             host::Vector2 size, host::Color color, std::string sprite = "") {
    host::Node& node = parent.CreateChild(name);
    node.SetSize(size);
    node.SetLocalPosition(position);
    auto& image = node.AddComponent<host::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

// The root's local space has its origin at the screen's centre; world = local + (360, 640).
inline host::Vector2 RootLocal(host::Vector2 world) {
    return {world.x - 360.0f, world.y - 640.0f};
}

// The captured pixel at a world point.
inline Pixel At(const host::PixelImage& frame, const host::Scene& scene, host::Vector2 world) {
    const host::Vector2 window = scene.GetScreen().LogicalToWindow(world);
    return frame.At(static_cast<int>(std::floor(window.x)), static_cast<int>(std::floor(window.y)));
}

inline bool Near(const Pixel& p, int r, int g, int b, int tolerance = 3) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

inline std::string Describe(const Pixel& p) {
    std::ostringstream out;
    out << '(' << int{p.r} << ", " << int{p.g} << ", " << int{p.b} << ", " << int{p.a} << ')';
    return out.str();
}

}  // namespace sdltest
