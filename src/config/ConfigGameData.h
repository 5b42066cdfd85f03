#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/PieceStyleCatalog.h"
#include "config/GameConnectionParameter.h"
#include "config/ServerMode.h"

namespace Config {

// The authored values of the game configuration, as shipped with the build.
struct ConfigGameData {
    // One picture per kind and piece style (catalog::PieceStyleCatalog).
    static constexpr int kChessSprCount = catalog::PieceStyleCatalog::kPictures;

    ::Config::ServerMode serverMode = ::Config::ServerMode::PreviewMode;
    // One entry per server mode, indexed by the mode's value.
    std::vector<GameConnectionParameter> gameConnectionParameters;
    int32_t version = 0;
    std::string appVersion = "Beta 1.0";
    // The game's page in its store (an https address), shared by the share button and opened
    // by the review prompt; empty when none is configured.
    std::string storeLink;
    // The analytics event upload and the remote-configuration document (https addresses);
    // an empty one keeps that service local, without any network.
    std::string analyticsUploadUrl;
    std::string remoteConfigUrl;
    // The cross-promotion server's base address (https) and the name of this game's list on
    // it; an empty address means the list is never fetched (the cached one still shows).
    std::string miniAdsServer;
    std::string miniAdsApiKey;
    // JSON text of the bot table.
    std::string botsText;
    // Picture names: the face-down piece, and the piece faces in the order of the table of
    // piece styles (kind t: t - 1 Red, 6 + t Black set 0, 13 + t Black set 1).
    std::string hideChessSpr;
    std::array<std::string, kChessSprCount> chessSprs;
};

}  // namespace Config
