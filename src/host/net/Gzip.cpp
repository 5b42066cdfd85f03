/*
 * Compresses a whole buffer in one call through zlib, draining the output piece by piece into a
 * string. Empty input still yields a complete stream, made of header and trailer.
 */
#include "host/net/Gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace host {
namespace {

// windowBits 15 plus 16 selects the gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 16 * 1024;

Bytef* InputOf(std::string_view bytes) {
    // zlib's input pointer is not const, but deflate never writes through it.
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start the compressor");
    stream.next_in = InputOf(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<Bytef, kChunk> chunk{};
    int result = Z_OK;
    // The input is handed over in full, so each pass mainly empties zlib's output: one that leaves
    // 6384 of 16384 bytes unused appends 10000. Z_OK or Z_BUF_ERROR just means more room is
    // needed.
    while (result != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = deflate(&stream, Z_FINISH);
        if (result == Z_STREAM_ERROR) break;
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
    }
    // Freed before the throw, which would otherwise leak zlib's state.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
    return out;
}

}  // namespace host
