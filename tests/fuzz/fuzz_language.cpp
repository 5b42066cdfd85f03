// Reads arbitrary text as a language file. A text that is refused names the reason; one that is
// read gives a table whose every key has its text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "localization/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto table = localization::LocalizationTable::FromText(text, error);
    if (!table) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const std::string& key : table->Keys()) {
        if (table->Find(key) == nullptr) __builtin_trap();
    }
    return 0;
}
