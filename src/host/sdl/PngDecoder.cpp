/*
 * Decodes in stages that each can end in a failed Result: a check of the first 24 bytes,
 * SDL_image's decoding, a conversion to RGBA and a copy into a PixelImage. The side limit is
 * applied to the header's numbers, before SDL_image gets the data.
 */
#include "host/sdl/PngDecoder.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/sdl/SdlHandles.h"

namespace host::sdl {
namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk: its length (13), "IHDR", width and height.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;

// The most significant byte comes first: 0, 0, 1, 0 gives 256. The cast stops a byte of 0x80 or
// more from being sign-extended over the others. The caller must make sure that four bytes exist
// at `at`.
uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The problem of the header, or empty when it announces a picture within the limit.
std::string HeaderProblem(std::string_view bytes, int maxSide) {
    // The length test has to come first: the comparison and the reads below, up to byte 23, rely
    // on it.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return "not a PNG picture";
    if (BigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR")
        return "a PNG picture without its header";
    const uint32_t width = BigEndian(bytes, 16);
    const uint32_t height = BigEndian(bytes, 20);
    const auto limit = static_cast<uint32_t>(maxSide);
    if (width == 0 || height == 0 || width > limit || height > limit) {
        std::string problem = "a PNG picture of ";
        problem.append(std::to_string(width)).append(" x ").append(std::to_string(height));
        problem.append(" pixels (at most ").append(std::to_string(maxSide)).append(" a side)");
        return problem;
    }
    return {};
}

}  // namespace

Result<PixelImage> PngDecoder::Decode(std::string_view bytes, int maxSide) {
    if (std::string problem = HeaderProblem(bytes, maxSide); !problem.empty())
        return Result<PixelImage>::Fail(std::move(problem));
    // The stream reads the caller's bytes in place, so they must stay alive until decoding is
    // done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return Result<PixelImage>::Fail(SDL_GetError());
    // Frees the stream whatever happens.
    SurfacePtr decoded(IMG_LoadTyped_RW(stream, 1, "PNG"));
    if (!decoded) {
        std::string error = "a PNG picture that does not decode: ";
        error.append(IMG_GetError());
        return Result<PixelImage>::Fail(std::move(error));
    }
    // RGBA32 means the byte order R, G, B, A in memory on any machine.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w != decoded->w || rgba->h != decoded->h)
        return Result<PixelImage>::Fail(std::string("cannot convert the picture: ") +
                                        SDL_GetError());
    PixelImage image(rgba->w, rgba->h);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    auto* target = reinterpret_cast<uint8_t*>(image.Pixels().data());
    // Goes row by row because a surface's pitch may include padding that the image's rows lack.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(target + static_cast<std::size_t>(y) * image.Pitch(),
                    source + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(image.Pitch()));
    return Result<PixelImage>::Ok(std::move(image));
}

}  // namespace host::sdl
