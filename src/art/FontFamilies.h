#pragma once

#include <string>
#include <vector>

namespace art {

// The font families the art looks for, most wanted first, by fontconfig family name.
struct FontFamilies {
    // Chinese characters: the Kai (brush) style first, then a plain sans.
    std::vector<std::string> han = {"AR PL UKai CN", "AR PL UKai TW", "WenQuanYi Micro Hei"};
    std::vector<std::string> latin = {"DejaVu Sans"};
};

}  // namespace art
