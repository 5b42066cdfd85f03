#pragma once

#include <string>
#include <vector>

namespace host::sdl {

// The font families texts are written in, by fontconfig family name. Each character takes the
// first face that has it: Latin and Vietnamese from the first, Chinese from the next ones.
struct TextFontFamilies {
    std::vector<std::string> families = {"DejaVu Sans", "WenQuanYi Micro Hei", "AR PL UKai CN",
                                         "AR PL UKai TW"};
};

}  // namespace host::sdl
