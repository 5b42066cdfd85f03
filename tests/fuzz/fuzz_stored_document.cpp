// Reads arbitrary text as a stored configuration document (kept in the protected store), and
// again as its default text. A document that cannot be used falls back to the default; a
// default that cannot be used is refused with a ConfigError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/xDebug.h"
#include "config/ConfigError.h"
#include "config/ConfigString.h"
#include "config/PreferenceStores.h"

namespace {

constexpr const char* kName = "FuzzDocument";
constexpr std::string_view kDefault = R"({"Version":3,"Items":["a","b"]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return -1;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Quorin::xDebug::Capture quiet([](std::string_view) {});
    if (!PreferenceStores::Protected().SetString(kName, text)) return 0;
    try {
        const Config::ConfigString stored(kName, kDefault);
    } catch (const Config::ConfigError&) {
        __builtin_trap();  // the default is good: an unusable stored text falls back to it
    }
    PreferenceStores::Protected().DeleteKey(kName);
    try {
        const Config::ConfigString fromDefault(kName, text);
    } catch (const Config::ConfigError&) {
    }
    return 0;
}
