// Font faces open from a descriptor of our own: an installed font opens; a path that turns out
// to be a FIFO, a device, a folder, a file beyond the cap or not a font gives no face, at once.
#include "host/sdl/FontOpener.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/sdl/FallbackFont.h"
#include "tests/support/FifoHangGuard.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using host::sdl::FontFile;
using host::sdl::FontOpener;

class FontOpenerTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    TempDirectory dir_;
    fs::path path_ = dir_ / "face.ttf";
};

TEST_F(FontOpenerTest, InstalledFontOpens) {
    const auto installed = host::sdl::FindFallbackFont();
    if (!installed) GTEST_SKIP() << "no font installed";
    TTF_Font* font = FontOpener::Open(*installed, 16);
    ASSERT_NE(font, nullptr) << installed->path;
    EXPECT_GT(TTF_FontHeight(font), 0);
    TTF_CloseFont(font);
}

struct NotAFontCase {
    const char* name;
    void (*place)(const fs::path& at);
};

const NotAFontCase kNotAFont[] = {
    {"Missing", [](const fs::path&) {}},
    {"EndlessDevice", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    {"Folder", [](const fs::path& at) { fs::create_directory(at); }},
    {"Fifo", [](const fs::path& at) { ASSERT_TRUE(FifoHangGuard::Make(at)); }},
    {"BeyondTheCap",
     [](const fs::path& at) {
         std::ofstream(at, std::ios::binary).close();
         fs::resize_file(at, FontOpener::kMaxFontBytes + 1);
     }},
    {"NotAFont", [](const fs::path& at) { std::ofstream(at, std::ios::binary) << "not a font"; }},
};

class NotAFont : public FontOpenerTest, public testing::WithParamInterface<NotAFontCase> {};

TEST_P(NotAFont, GivesNoFaceWithoutWaiting) {
    GetParam().place(path_);
    const FontFile file{"Face", path_.string(), 0};
    TTF_Font* font = reinterpret_cast<TTF_Font*>(1);
    if (fs::is_fifo(path_)) {
        // Only the FIFO needs the guard's thread; SDL keeps its error text per thread, and a
        // thread of ours that set one would leave it behind.
        EXPECT_TRUE(
            FifoHangGuard::ReturnsByItself(path_, [&] { font = FontOpener::Open(file, 16); }));
    } else {
        font = FontOpener::Open(file, 16);
    }
    EXPECT_EQ(font, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFont, testing::ValuesIn(kNotAFont),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
