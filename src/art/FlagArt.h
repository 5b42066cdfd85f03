#pragma once

#include <string_view>

#include "art/FontLibrary.h"
#include "art/Painter.h"
#include "catalog/FlagPattern.h"

namespace art {

// The language flags, 3:2 with rounded corners: English (the UK's crosses), Vietnamese (a
// yellow star on red) and Chinese (yellow stars on red) marked 简 or 繁 for the simplified
// and the traditional script.
class FlagArt {
  public:
    static constexpr float kWidth = 96.0f;
    static constexpr float kHeight = 64.0f;

    // The flag of a pattern of the language table.
    static void Draw(Painter& painter, FontLibrary& fonts, catalog::FlagPattern pattern);

  private:
    static void DrawEnglish(Painter& painter);
    static void DrawVietnamese(Painter& painter);
    // `mark` is the script's character; `letter` stands in when no Chinese font is installed.
    static void DrawChinese(Painter& painter, FontLibrary& fonts, std::string_view mark,
                            std::string_view letter);
    // Clips to the flag's rounded shape; Finish draws the edge and lifts the clip.
    static void Begin(Painter& painter);
    static void Finish(Painter& painter);
};

}  // namespace art
