#include "host/sdl/FontOpener.h"

#include <SDL_rwops.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "helper/RegularFile.h"

namespace host::sdl {
namespace {

// The descriptor of a regular font file within the cap, blocking again; -1 otherwise.
int OpenRegular(const std::string& path) {
    const int fd = Helper::RegularFile::OpenNonBlocking(path.c_str());
    if (fd < 0) return -1;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > FontOpener::kMaxFontBytes || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

TTF_Font* FontOpener::Open(const FontFile& file, int pixelSize) {
    const int fd = OpenRegular(file.path);
    if (fd < 0) return nullptr;
    FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (source == nullptr) {
        ::fclose(stream);
        return nullptr;
    }
    // SDL_ttf closes the source (and so the file) with the font, or at once when it fails.
    return TTF_OpenFontIndexRW(source, 1, pixelSize, file.index);
}

}  // namespace host::sdl
