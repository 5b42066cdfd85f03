/*
 * Splits, joins and lower-cases command text, returning new strings that do not depend on the
 * caller's buffer.
 */
#include "app/engine/Words.h"

#include <algorithm>
#include <cctype>

#include "engine/WordSplitter.h"

namespace engine_cli {

std::vector<std::string> Words::split(std::string_view line) {
    std::vector<std::string> words;
    engine::WordSplitter splitter(line, engine::WordSplitter::WHITESPACE);
    for (std::string_view word; splitter.Next(word);)
        words.emplace_back(word);
    return words;
}

std::string Words::join(const std::vector<std::string>& words, size_t first, size_t last) {
    std::string text;
    // A `last` past the end is clipped, and a `first` at or past either bound gives an empty
    // string, so a command without arguments needs no check here.
    for (size_t i = first; i < last && i < words.size(); ++i) {
        if (i > first) text += ' ';
        text += words[i];
    }
    return text;
}

std::string Words::lower(std::string_view word) {
    std::string text(word);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a signed char holds for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace engine_cli
