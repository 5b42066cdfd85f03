#pragma once

namespace art {

// What a piece of text is written in: Chinese characters or Latin letters.
enum class FontRole { Han, Latin };

}  // namespace art
