#pragma once

namespace catalog {

// How a language's flag is drawn; the art has one drawing per pattern. A new flag design is a
// new pattern and its drawing; a language may share a pattern with another.
enum class FlagPattern {
    // The UK's crosses.
    UnionCrosses,
    // A yellow star on red.
    YellowStar,
    // Yellow stars on red, marked with the script's character: 简 or 繁.
    ChineseStarsSimplified,
    ChineseStarsTraditional,
};

}  // namespace catalog
