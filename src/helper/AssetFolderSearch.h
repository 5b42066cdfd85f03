#pragma once

#include <filesystem>
#include <vector>

namespace Helper {

// Where a program's assets are: the folder "assets" beside the program (the build tree), else
// share/xiangqi beside the program's folder (an installed program, under whatever prefix it
// was installed to), else the share/xiangqi of the prefix the build was configured for. A
// folder counts when it holds the marker file the caller names, so a stray empty "assets"
// folder does not hide the installed one.
class AssetFolderSearch {
  public:
    // The folders a program at `program` (its own path) looks in, most wanted first.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& program,
                                                         const std::filesystem::path& configured);

    // The first candidate holding `marker` (a path relative to the folder) as a regular file;
    // when none does, the first that is a folder; when none is, the second candidate (a build
    // always makes the folder beside the program, so a program with no folder at all is an
    // installed one without its data), so that the program's error names where the assets
    // belong.
    static std::filesystem::path Find(const std::vector<std::filesystem::path>& candidates,
                                      const std::filesystem::path& marker);

    // The running program's asset folder (its path from /proc/self/exe); the current folder's
    // "assets" when the program's own path cannot be read.
    static std::filesystem::path ForThisProgram(const std::filesystem::path& marker);

    // The installed asset folder of the prefix the build was configured for.
    static std::filesystem::path Configured();
};

}  // namespace Helper
