/*
 * Splits a form body at '&' and at the first '=' of each pair, then decodes names and values. The
 * split comes first, so %26 and %3D become '&' and '=' inside a value without ending it.
 */
#include "app/server/FormFields.h"

#include "app/server/RequestError.h"

namespace engine_server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FormFields::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            c = ' ';
        } else if (c == '%') {
            // Both digits must lie inside text, otherwise the escape is refused. For "%3D" high is
            // 3 and low is 13, giving 3 * 16 + 13 = 61, which is '='.
            const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) throw RequestError("the form has a bad %-escape");
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Checked after decoding, so "%0A" is refused like a raw newline. The type must be
        // unsigned: as signed chars, bytes from 0x80 up would be negative and count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) throw RequestError("the form holds a control character");
        out += c;
    }
    return out;
}

FormFields::Fields FormFields::Parse(std::string_view body) {
    Fields fields;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            throw RequestError("the form has a field without '='");
        fields.emplace_back(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
    }
    return fields;
}

}  // namespace engine_server
