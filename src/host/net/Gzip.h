#pragma once

#include <string>
#include <string_view>

namespace host {

// gzip streams (RFC 1952) on zlib, for request bodies sent with "Content-Encoding: gzip".
class Gzip {
  public:
    // The bytes as one gzip stream.
    static std::string Compress(std::string_view bytes);
};

}  // namespace host
