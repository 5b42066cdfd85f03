#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/RemoteValueSource.h"

// A remote-values document: the one shipped with the game (assets/remote-config.json) or one
// fetched from the remote-configuration address. One JSON object whose members are integers or
// texts, within the limits below; the member order is kept.
class BundledRemoteValues final : public RemoteValueSource {
  public:
    static constexpr std::size_t kMaxMembers = 256;
    static constexpr std::size_t kMaxKeyBytes = 128;
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;

    // Throw RemoteValuesError naming the file or the member that is wrong.
    static BundledRemoteValues FromFile(const std::filesystem::path& file);
    static BundledRemoteValues FromText(std::string_view text, std::string_view origin = "text");

    std::vector<std::string> Keys() const override;
    std::optional<std::string> Value(std::string_view key) const override;

  private:
    using Entry = std::pair<std::string, std::string>;
    explicit BundledRemoteValues(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    std::vector<Entry> entries_;
};
