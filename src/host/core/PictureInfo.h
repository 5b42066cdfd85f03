#pragma once

#include <string_view>

namespace host {

// What a picture is, apart from its pixels: its name and size in logical pixels, and the
// borders to keep whole when nine-slicing it (all zero for pictures shown at their own size).
struct PictureInfo {
    std::string_view name;
    float width = 0.0f;
    float height = 0.0f;
    float sliceLeft = 0.0f;
    float sliceTop = 0.0f;
    float sliceRight = 0.0f;
    float sliceBottom = 0.0f;

    bool NineSliced() const {
        return sliceLeft > 0.0f || sliceTop > 0.0f || sliceRight > 0.0f || sliceBottom > 0.0f;
    }
};

}  // namespace host
