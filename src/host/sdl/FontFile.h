#pragma once

#include <string>

namespace host::sdl {

// An installed font face: its family, file and face index inside the file (for collections).
struct FontFile {
    std::string family;
    std::string path;
    int index = 0;
};

}  // namespace host::sdl
