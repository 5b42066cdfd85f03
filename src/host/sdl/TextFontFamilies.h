#pragma once

#include <string>
#include <vector>

namespace host::sdl {

// The font families texts are written in, by fontconfig family name. Each character takes the
// first face that has it: Latin and Vietnamese from the first, Chinese from the next ones.
// Noto Sans CJK comes first for Chinese as it has a drawn bold face for titles and captions;
// the others are there when it is not installed.
struct TextFontFamilies {
    std::vector<std::string> families = {"DejaVu Sans", "Noto Sans CJK SC", "WenQuanYi Micro Hei",
                                         "AR PL UKai CN", "AR PL UKai TW"};
};

}  // namespace host::sdl
