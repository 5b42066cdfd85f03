/*
 * Converts between UTF-8 bytes and code points. Next sizes a sequence from its lead byte, folds in
 * the continuation bytes and then checks the result, while Append encodes in the opposite
 * direction. Both share one test for what counts as a code point.
 */
#include "host/text/Utf8.h"

namespace host {

namespace {

struct LeadByte {
    int length;        // bytes of the sequence; 0 when the byte cannot start one
    char32_t bits;     // the code point bits the lead byte carries
    char32_t minimum;  // the smallest code point of that length (shorter forms are overlong)
};

LeadByte ReadLead(unsigned char lead) {
    if (lead < 0x80) return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0) return {2, static_cast<char32_t>(lead & 0x1F), 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, static_cast<char32_t>(lead & 0x0F), 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, static_cast<char32_t>(lead & 0x07), 0x10000};
    return {0, 0, 0};
}

bool IsCodePoint(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const LeadByte lead = ReadLead(static_cast<unsigned char>(text[offset]));
    // Checking the length here keeps the loop below from reading past the end when the text stops
    // in mid-sequence.
    if (lead.length == 0 || offset + lead.length > text.size()) {
        ++offset;
        return kReplacement;
    }
    char32_t value = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if ((byte & 0xC0) != 0x80) {
            ++offset;
            return kReplacement;
        }
        // Each continuation byte adds six low bits: E2 82 AC starts as 0x2, becomes 0x82, then
        // 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused; the offset moves
    // by one and the 80 is then replaced separately, giving two replacements.
    if (value < lead.minimum || !IsCodePoint(value)) {
        ++offset;
        return kReplacement;
    }
    offset += lead.length;
    return value;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    if (!IsCodePoint(codePoint)) codePoint = kReplacement;
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::size_t Utf8::CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    // Next moves the offset by at least one byte even on bad input, so this loop ends.
    for (std::size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

}  // namespace host
