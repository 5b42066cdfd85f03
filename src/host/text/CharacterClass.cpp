#include "host/text/CharacterClass.h"

#include <algorithm>
#include <array>
#include <utility>

namespace host {

namespace {

constexpr std::array<std::pair<char32_t, char32_t>, 13> kWideRanges = {{
    {0x1100, 0x115F},    // Hangul Jamo leading consonants
    {0x2E80, 0x303E},    // CJK radicals, Kangxi radicals, CJK symbols and punctuation
    {0x3041, 0x33FF},    // kana, Bopomofo, Hangul compatibility Jamo, enclosed CJK
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA000, 0xA4CF},    // Yi
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFF60},    // full-width forms
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x20000, 0x2FFFD},  // CJK extensions B and later
    {0x30000, 0x3FFFD},  // CJK extension G and later
}};

constexpr char32_t kNoBreakBefore[] = {
    U'!',  U'%',  U')',  U',',  U'.',  U':',  U';',  U'?',  U']',  U'}',  U'、', U'。',
    U'〉', U'》', U'」', U'』', U'】', U'〕', U'〗', U'〙', U'〛', U'・', U'ー', U'…',
    U'‥',  U'～', U'！', U'％', U'）', U'，', U'．', U'：', U'；', U'？', U'］', U'｝',
    U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ', U'ィ',
    U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ'};

constexpr char32_t kNoBreakAfter[] = {U'(',  U'[',  U'{',  U'〈', U'《', U'「', U'『', U'【',
                                      U'〔', U'〖', U'〘', U'〚', U'（', U'［', U'｛'};

template <std::size_t N>
bool Contains(const char32_t (&set)[N], char32_t c) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

}  // namespace

bool CharacterClass::IsWide(char32_t c) {
    return std::any_of(kWideRanges.begin(), kWideRanges.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool CharacterClass::NoBreakBefore(char32_t c) {
    return Contains(kNoBreakBefore, c);
}

bool CharacterClass::NoBreakAfter(char32_t c) {
    return Contains(kNoBreakAfter, c);
}

bool CharacterClass::BreakAllowedBetween(char32_t before, char32_t after) {
    if (!IsWide(before) && !IsWide(after)) return false;
    return !NoBreakBefore(after) && !NoBreakAfter(before);
}

}  // namespace host
