/*
 * Builds constant names from text ids by dropping every character but ASCII letters and digits.
 */
#include "localization/AutoGenerate.h"

#include <stdexcept>

namespace localization {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string AutoGenerate::GetConstanceName(std::string_view name) {
    if (name.empty()) throw std::invalid_argument(std::string(name) + " not correct!");
    std::string result;
    // "7-Up" gives "_7Up" and "--" gives "_"; "a-b" and "ab" both give "ab".
    if (!IsAsciiLetter(name.front())) result += '_';
    for (char c : name) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c)) result += c;
    }
    return result;
}

}  // namespace localization
