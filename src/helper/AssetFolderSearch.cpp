/*
 * Picks the asset folder by listing candidates around the running program and taking the first
 * that holds the marker file, or failing that the first that exists. The program's path comes from
 * /proc/self/exe.
 */
#include "helper/AssetFolderSearch.h"

#include <system_error>

#ifndef XQ_INSTALLED_ASSET_DIR
#error "XQ_INSTALLED_ASSET_DIR names the configured prefix's asset folder (set by the build)"
#endif

namespace Helper {

namespace fs = std::filesystem;

std::vector<fs::path> AssetFolderSearch::Candidates(const fs::path& program,
                                                    const fs::path& configured) {
    const fs::path folder = program.parent_path();
    // A program at /opt/game/bin/xq gives /opt/game/bin/assets and /opt/game/share/xiangqi.
    std::vector<fs::path> candidates{folder / "assets",
                                     (folder / ".." / "share" / "xiangqi").lexically_normal()};
    if (!configured.empty() && configured != candidates.back()) candidates.push_back(configured);
    return candidates;
}

fs::path AssetFolderSearch::Find(const std::vector<fs::path>& candidates, const fs::path& marker) {
    std::error_code error;
    for (const fs::path& folder : candidates) {
        if (fs::is_regular_file(folder / marker, error)) return folder;
    }
    // A folder without the marker is accepted only after every candidate was checked for it, so an
    // empty one in front can't hide a full one.
    for (const fs::path& folder : candidates) {
        if (fs::is_directory(folder, error)) return folder;
    }
    if (candidates.empty()) return fs::path("assets");
    // No folder exists here; in the order Candidates gives, the second is the share folder.
    return candidates.size() > 1 ? candidates[1] : candidates.front();
}

fs::path AssetFolderSearch::ForThisProgram(const fs::path& marker) {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return fs::path("assets");
    return Find(Candidates(program, Configured()), marker);
}

fs::path AssetFolderSearch::Configured() {
    return fs::path(XQ_INSTALLED_ASSET_DIR);
}

}  // namespace Helper
