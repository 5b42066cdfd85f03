// Analytics events written durably: each LogCustom is committed and synced to the outbox file
// before it returns. Reported as events per second.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/scene/Scene.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSetup.h"

namespace {

// A manager with its outbox in a fresh temporary folder (no upload address: nothing leaves).
class FileOutbox {
  public:
    FileOutbox() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "xq-analytics-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        AnalyticsSetup setup;
        setup.outboxFile = (folder_ / "outbox.sqlite").string();
        // Large enough that the benchmark measures appends, not the trimming of old events.
        setup.outboxCapacity = 10'000'000;
        scene_ = std::make_unique<host::Scene>();
        scene_->Root()
            .CreateChild("AnalyticsManager")
            .AddComponent<AnalyticsManager>(std::move(setup));
        AnalyticsManager::SetUserIdentifier("bench-device");
    }
    ~FileOutbox() {
        scene_.reset();
        std::filesystem::remove_all(folder_);
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<host::Scene> scene_;
};

void durableEventWrite(benchmark::State& state) {
    FileOutbox outbox;
    for (auto _ : state)
        AnalyticsManager::LogCustom("UIMainScreenView", "PressClassic", "");
    state.SetItemsProcessed(state.iterations());
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(durableEventWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
