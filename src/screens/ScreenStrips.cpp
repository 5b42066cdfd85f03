/*
 * Lays out nodes by their anchors: one that fills its parent, one along an edge, and a button
 * within such a strip.
 */
#include "screens/ScreenStrips.h"

#include <string>

namespace screens {

host::Node& ScreenStrips::AddFilling(host::Node& parent, std::string_view name) {
    host::Node& node = parent.CreateChild(std::string(name));
    node.Layout().FillParent();
    return node;
}

host::Node& ScreenStrips::AddStrip(host::Node& parent, std::string_view name, float height,
                                   bool top, float offset) {
    host::Node& strip = parent.CreateChild(std::string(name));
    const float edge = top ? 1.0f : 0.0f;
    strip.Layout().SetAnchors({0.0f, edge}, {1.0f, edge});
    strip.Layout().pivot = {0.5f, edge};
    strip.Layout().sizeDelta = {0.0f, height};
    // A positive offset moves the strip inwards from either edge. A top strip of height 100 and
    // offset 20 covers 20 to 120 below the upper edge.
    strip.Layout().anchoredPosition = {0.0f, top ? -offset : offset};
    return strip;
}

void ScreenStrips::Place(host::Button& button, float anchorX, float x) {
    host::RectLayout& layout = button.GetNode().Layout();
    layout.SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    // The pivot follows the anchor, so `x` is measured edge to edge: at the right, -20 leaves 20
    // free.
    layout.pivot = {anchorX, 0.5f};
    layout.anchoredPosition = {x, 0.0f};
}

}  // namespace screens
