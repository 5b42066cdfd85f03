#pragma once

#include <optional>
#include <string>
#include <utility>

namespace host {

// The outcome of an operation that can fail: a value, or a readable error text.
template <typename T>
class Result {
  public:
    static Result Ok(T value) { return Result(std::move(value), {}); }
    static Result Fail(std::string error) {
        return Result(std::nullopt,
                      error.empty() ? std::string("unknown error") : std::move(error));
    }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }
    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }
    const std::string& Error() const { return error_; }

  private:
    Result(std::optional<T> value, std::string error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

// The outcome of an operation that yields nothing but can fail.
class Status {
  public:
    static Status Ok() { return Status({}); }
    static Status Fail(std::string error) {
        return Status(error.empty() ? std::string("unknown error") : std::move(error));
    }

    bool IsOk() const { return error_.empty(); }
    explicit operator bool() const { return IsOk(); }
    const std::string& Error() const { return error_; }

  private:
    explicit Status(std::string error) : error_(std::move(error)) {}

    std::string error_;
};

}  // namespace host
