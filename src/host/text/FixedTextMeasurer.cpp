/*
 * Adds up advances in units of the font size and scales the sum once: "a中" at size 10 gives 15, or
 * 18.75 in bold.
 */
#include "host/text/FixedTextMeasurer.h"

#include "host/text/CharacterClass.h"
#include "host/text/Utf8.h"

namespace host {

float FixedTextMeasurer::Advance(std::string_view utf8, float size, bool bold) const {
    float units = 0.0f;
    for (std::size_t offset = 0; offset < utf8.size();) {
        units += CharacterClass::IsWide(Utf8::Next(utf8, offset)) ? kWideAdvance : kNarrowAdvance;
    }
    return units * size * (bold ? kBoldFactor : 1.0f);
}

}  // namespace host
