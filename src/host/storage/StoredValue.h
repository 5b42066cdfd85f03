#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace host {

// One value of a preference store: an int, a float or a string. On disk it is a type code and a
// text form that reads back to exactly the same value.
class StoredValue {
  public:
    // The codes are written to disk; never renumber them.
    enum class Type : int { Int = 0, Float = 1, String = 2 };

    explicit StoredValue(int32_t value) : value_(value) {}
    explicit StoredValue(float value) : value_(value) {}
    explicit StoredValue(std::string value) : value_(std::move(value)) {}

    Type GetType() const { return static_cast<Type>(value_.index()); }
    const int32_t* AsInt() const { return std::get_if<int32_t>(&value_); }
    const float* AsFloat() const { return std::get_if<float>(&value_); }
    const std::string* AsString() const { return std::get_if<std::string>(&value_); }

    // Same type and the same bits (so -0.0 differs from 0.0 and a NaN equals itself).
    bool SameAs(const StoredValue& other) const;

    // The text kept on disk: decimal for an int, the shortest exact form for a float, the
    // bytes themselves for a string.
    std::string ToText() const;

    // Reads a value back from its type code and text; nothing for an unknown code or a text
    // that is not exactly a value of that type.
    static std::optional<StoredValue> FromText(int64_t typeCode, std::string_view text);

  private:
    std::variant<int32_t, float, std::string> value_;
};

}  // namespace host
