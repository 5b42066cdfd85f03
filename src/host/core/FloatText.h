#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// Floats as text, the same in every locale and with every standard library. Write gives the
// text std::to_chars(float) gives: the fewest characters that read back to the same float,
// fixed or with an exponent (the fixed form on a tie), the nearest such text if several;
// "inf", "nan" and "0" with a '-' when the sign bit is set. Read takes what
// std::from_chars(float) takes in its general format: an optional '-', digits with an optional
// point and exponent, or inf, infinity, nan and nan(chars) in any case.
class FloatText {
  public:
    // The whole text must be one number. Nothing for anything else, and for a number beyond a
    // float's range: too large, or not zero but rounding to zero.
    static std::optional<float> Read(std::string_view text);
    static std::string Write(float value);
};

}  // namespace host
