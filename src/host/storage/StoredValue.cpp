#include "host/storage/StoredValue.h"

#include <charconv>
#include <cstring>

#include "host/core/FloatText.h"

namespace host {
namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts "12a" and stops at the "a", so the end must be checked as well as the
    // error.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

template <typename T>
std::string FormatNumber(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

bool StoredValue::SameAs(const StoredValue& other) const {
    if (GetType() != other.GetType()) return false;
    if (const float* mine = AsFloat()) {
        return Bits(*mine) == Bits(*other.AsFloat());
    }
    return value_ == other.value_;
}

std::string StoredValue::ToText() const {
    if (const int32_t* number = AsInt()) return FormatNumber(*number);
    if (const float* number = AsFloat()) return FloatText::Write(*number);
    return *AsString();
}

std::optional<StoredValue> StoredValue::FromText(int64_t typeCode, std::string_view text) {
    switch (typeCode) {
        case static_cast<int64_t>(Type::Int):
            if (const auto number = ParseWhole<int32_t>(text)) return StoredValue(*number);
            return std::nullopt;
        case static_cast<int64_t>(Type::Float):
            if (const auto number = FloatText::Read(text)) return StoredValue(*number);
            return std::nullopt;
        case static_cast<int64_t>(Type::String):
            return StoredValue(std::string(text));
        default:
            return std::nullopt;
    }
}

}  // namespace host
