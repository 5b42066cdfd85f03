#pragma once

namespace host {

// How an Image shows only a part of itself, FillAmount() of it (bars, timers, cool-downs).
enum class ImageFillMethod {
    None,        // the whole picture
    Horizontal,  // a strip from the origin edge (Left or Right) across FillAmount() of the width
    Radial360,  // a pie from the centre, starting at the origin edge's middle, over 360° × amount
};

// The edge a fill starts from. Horizontal fills use Left and Right (Top and Bottom count as
// Left); radial fills start at the middle of any of the four edges.
enum class ImageFillOrigin { Left, Right, Top, Bottom };

}  // namespace host
