#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// The application/x-www-form-urlencoded body of a form: name=value pairs joined by "&", with
// letters, digits and "*-._" kept, a space written as "+" and every other byte as %XX.
class FormEncoding {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static std::string Encode(const Fields& fields);
    static std::string Escape(std::string_view text);
};

}  // namespace host
