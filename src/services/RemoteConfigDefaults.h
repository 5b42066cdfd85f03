#pragma once

#include <array>
#include <string_view>

// The remote values every start begins with, until fetched values have been activated.
struct RemoteConfigDefault {
    std::string_view key;
    int value;
};

inline constexpr std::array<RemoteConfigDefault, 10> kRemoteConfigDefaults = {{
    {"TotalPlayCount_0", 4},
    {"TotalPlayCount_1", 5},
    {"TotalPlayCount_2", 7},
    {"WinLienTiep_0", 3},
    {"WinLienTiep_1", 7},
    {"WinLienTiep_2", 10},
    {"LevelHard_0", 3},
    {"SessionPlayShowAds_0", 2},
    {"SessionPlayShowAds_1", 2},
    {"SessionPlayShowAds_2", 3},
}};
