/*
 * Translates mode words to the engine's mode numbers, in any letter case, and back. A number other
 * than HIDE reads back as "classic" without an error.
 */
#include "app/engine/GameModeName.h"

#include <string>

#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"
#include "app/engine/Words.h"

namespace engine_cli {

int GameModeName::parse(std::string_view name) {
    const std::string lower = Words::lower(name);
    if (lower == "classic") return CLASSIC;
    if (lower == "hide") return HIDE;
    throw UsageError("game mode must be classic or hide, not " + QuotedText::of(name));
}

std::string_view GameModeName::of(int mode) {
    return mode == HIDE ? "hide" : "classic";
}

}  // namespace engine_cli
