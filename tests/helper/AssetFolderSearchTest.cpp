// Where a program finds its assets: beside itself in the build tree, else share/xiangqi of the
// prefix it was installed to, else the configured prefix's; only a folder holding the marker
// counts, and with none the program's error still names a folder where the assets belong.
#include "helper/AssetFolderSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Helper::AssetFolderSearch;

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
}

class AssetFolderSearchTest : public testing::Test {
  protected:
    fs::path Program() const { return root_ / "prefix" / "bin" / "xiangqi"; }
    fs::path Beside() const { return root_ / "prefix" / "bin" / "assets"; }
    fs::path Installed() const { return root_ / "prefix" / "share" / "xiangqi"; }
    fs::path Configured() const { return root_ / "usr" / "share" / "xiangqi"; }
    fs::path Found() const {
        return AssetFolderSearch::Find(AssetFolderSearch::Candidates(Program(), Configured()),
                                       "bots.json");
    }

    TempDirectory root_;
};

TEST_F(AssetFolderSearchTest, LooksBesideTheProgramThenInItsPrefixThenInTheConfiguredOne) {
    const std::vector<fs::path> expected{Beside(), Installed(), Configured()};
    EXPECT_EQ(AssetFolderSearch::Candidates(Program(), Configured()), expected);
    // A program installed to the configured prefix looks there once.
    const std::vector<fs::path> once{Configured().parent_path().parent_path() / "bin" / "assets",
                                     Configured()};
    EXPECT_EQ(AssetFolderSearch::Candidates(
                  Configured().parent_path().parent_path() / "bin" / "xiangqi", Configured()),
              once);
}

TEST_F(AssetFolderSearchTest, TakesTheFirstFolderHoldingTheMarker) {
    Touch(Configured() / "bots.json");
    EXPECT_EQ(Found(), Configured());
    Touch(Installed() / "bots.json");
    EXPECT_EQ(Found(), Installed());
    Touch(Beside() / "bots.json");
    EXPECT_EQ(Found(), Beside());
}

TEST_F(AssetFolderSearchTest, AFolderWithoutTheMarkerDoesNotHideAnInstalledOne) {
    fs::create_directories(Beside());
    Touch(Beside() / "bots.json" / "not-a-file");
    Touch(Installed() / "bots.json");
    EXPECT_EQ(Found(), Installed());
}

TEST_F(AssetFolderSearchTest, WithNoMarkerAnywhereNamesAFolderThatExistsElseTheInstalledOne) {
    EXPECT_EQ(Found(), Installed());
    fs::create_directories(Configured());
    EXPECT_EQ(Found(), Configured());
    fs::create_directories(Beside());
    EXPECT_EQ(Found(), Beside());
}

}  // namespace
