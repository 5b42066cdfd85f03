#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Walks the words of a text, the runs of characters between separator characters, without
// allocating: each word is a view into the text. By default a run of separators counts as one
// and no word is empty. With Empties::Keep every separator ends a field, so "a  b" has an empty
// field between a and b, "a " ends in an empty field and an empty text is one empty field.
class WordSplitter {
  public:
    enum class Empties { Skip, Keep };

    static constexpr std::string_view SPACE = " ";
    // The characters std::isspace accepts in the "C" locale.
    static constexpr std::string_view WHITESPACE = " \t\n\v\f\r";

    constexpr explicit WordSplitter(std::string_view text, std::string_view separators = SPACE,
                                    Empties empties = Empties::Skip)
        : text_(text), separators_(separators), empties_(empties) {}

    // Stores the next word in `word` and answers true, or answers false after the last word.
    constexpr bool Next(std::string_view& word) {
        return empties_ == Empties::Keep ? NextField(word) : NextWord(word);
    }

    // All the words at once, for callers off the hot paths.
    static std::vector<std::string_view> Split(std::string_view text,
                                               std::string_view separators = SPACE) {
        std::vector<std::string_view> words;
        WordSplitter splitter(text, separators);
        for (std::string_view word; splitter.Next(word);)
            words.push_back(word);
        return words;
    }

  private:
    constexpr bool NextWord(std::string_view& word) {
        const size_t start = text_.find_first_not_of(separators_, position_);
        if (start == std::string_view::npos) {
            position_ = text_.size();
            return false;
        }
        const size_t end = text_.find_first_of(separators_, start);
        position_ = end == std::string_view::npos ? text_.size() : end;
        word = text_.substr(start, position_ - start);
        return true;
    }

    constexpr bool NextField(std::string_view& word) {
        if (finished_) return false;
        const size_t end = text_.find_first_of(separators_, position_);
        if (end == std::string_view::npos) {
            word = text_.substr(position_);
            finished_ = true;
        } else {
            word = text_.substr(position_, end - position_);
            position_ = end + 1;
        }
        return true;
    }

    std::string_view text_;
    std::string_view separators_;
    Empties empties_;
    size_t position_ = 0;
    bool finished_ = false;
};

}  // namespace engine
