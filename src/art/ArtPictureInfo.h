#pragma once

#include "host/core/PictureInfo.h"

namespace art {

// What a picture of the art is, apart from its pixels: its name, logical size and nine-slice
// borders, as the backend takes them from any picture source.
using ArtPictureInfo = host::PictureInfo;

}  // namespace art
