/*
 * Holds the protocol options: describe writes the lines that advertise them, and set changes one
 * from the text a GUI sends. Both take their number ranges from the same constants, so what is
 * advertised is also what is accepted. Advertising a default does not set it: level() stays empty
 * until set stores a level.
 */
#include "app/engine/EngineOptions.h"

#include "app/engine/GameModeName.h"
#include "app/engine/IntegerArgument.h"
#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"
#include "app/engine/Words.h"

namespace engine_cli {

std::vector<std::string> EngineOptions::describe(Syntax syntax) {
    const std::string hash = std::to_string(DEFAULT_HASH_MB), minHash = std::to_string(MIN_HASH_MB),
                      maxHash = std::to_string(MAX_HASH_MB), maxLevel = std::to_string(MAX_LEVEL),
                      level = std::to_string(DEFAULT_LEVEL);
    // The three syntaxes order the fields differently: UCI puts the default before the range or
    // the choices, UCCI after them. The numbers come from constants, while the mode names and the
    // check's default are written by hand.
    if (syntax == Syntax::Uci)
        return {
            "option name Mode type combo default classic var classic var hide",
            "option name Level type spin default " + level + " min 0 max " + maxLevel,
            "option name Hash type spin default " + hash + " min " + minHash + " max " + maxHash,
            "option name usemillisec type check default false"};
    if (syntax == Syntax::XBoard)
        return {"feature option=\"Level -spin " + level + " 0 " + maxLevel + "\"",
                "feature option=\"Hash -spin " + hash + " " + minHash + " " + maxHash + "\""};
    return {"option Mode type combo var classic var hide default classic",
            "option Level type spin min 0 max " + maxLevel + " default " + level,
            "option Hash type spin min " + minHash + " max " + maxHash + " default " + hash,
            "option usemillisec type check default false"};
}

void EngineOptions::set(std::string_view name, std::string_view value) {
    const std::string key = Words::lower(name);
    if (key == "mode") {
        // Each branch parses before it assigns, so a throw leaves the old value in place: Level 12
        // is refused and level_ stays as it was.
        mode_ = GameModeName::parse(value);
    } else if (key == "level") {
        level_ = static_cast<int>(IntegerArgument::parse(value, "option Level", 0, MAX_LEVEL));
    } else if (key == "hash" || key == "hashsize") {
        hashMb_ = static_cast<int>(
            IntegerArgument::parse(value, "option Hash", MIN_HASH_MB, MAX_HASH_MB));
    } else if (key == "usemillisec") {
        // Passes the name as it was typed, not the lowercased key, so an error quotes the sender's
        // own spelling.
        useMillisec_ = parseCheck(name, value);
    } else {
        throw UsageError("unknown option " + QuotedText::of(name));
    }
}

bool EngineOptions::parseCheck(std::string_view name, std::string_view value) {
    const std::string text = Words::lower(value);
    if (text == "true" || text == "on") return true;
    if (text == "false" || text == "off") return false;
    throw UsageError("option " + QuotedText::of(name) + " takes true or false, not " +
                     QuotedText::of(value));
}

}  // namespace engine_cli
