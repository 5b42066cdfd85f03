/*
 * Counts the length and encoding fields in one pass over the header, then returns the first
 * conflict found, or an empty string.
 */
#include "app/server/FramingCheck.h"

#include <algorithm>
#include <cctype>

namespace engine_server {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower needs a value in unsigned char range; a plain char may be negative.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string FramingCheck::Problem(const Fields& fields) {
    int lengths = 0;
    int encodings = 0;
    // Starts true so that a header without Transfer-Encoding passes; "gzip, chunked" clears it.
    bool plainChunked = true;
    for (const auto& [name, value] : fields) {
        if (SameName(name, "Content-Length")) ++lengths;
        if (SameName(name, "Transfer-Encoding")) {
            ++encodings;
            plainChunked = plainChunked && SameName(value, "chunked");
        }
    }
    // Repeats are refused even when their values agree.
    if (lengths > 1) return "the request gives Content-Length more than once";
    if (lengths > 0 && encodings > 0)
        return "the request gives both Content-Length and Transfer-Encoding";
    if (encodings > 1 || !plainChunked)
        return "the request's Transfer-Encoding is not one plain \"chunked\"";
    return {};
}

}  // namespace engine_server
