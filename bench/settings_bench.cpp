// Stored settings as the screens use them: a read answers from memory (the piece colour is read
// at every piece redraw), a write reaches the file before it returns.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/PreferenceStores.h"
#include "host/storage/PreferenceStore.h"
#include "screens/UIInroomView.h"
#include "screens/UISettingPopup.h"

namespace {

// A file store in a fresh temporary folder, installed for the benchmark's run.
class FileStore {
  public:
    FileStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "xq-settings-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        store_ = std::make_unique<host::PreferenceStore>(folder_ / "preferences");
        PreferenceStores::Install(store_.get(), nullptr);
    }
    ~FileStore() {
        PreferenceStores::Install(nullptr, nullptr);
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<host::PreferenceStore> store_;
};

void settingRead(benchmark::State& state) {
    FileStore store;
    screens::UISettingPopup::SetWEAK_COLOR(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(screens::UISettingPopup::WEAK_COLOR());
}
BENCHMARK(settingRead);

void counterWrite(benchmark::State& state) {
    FileStore store;
    int count = 0;
    for (auto _ : state)
        screens::UIInroomView::SetTOTAL_PLAY_COUNT(++count);
}
BENCHMARK(counterWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
